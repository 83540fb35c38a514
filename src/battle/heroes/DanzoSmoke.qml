import QtQuick
import Engine
import Brindlemark

// The smoke cloud of Danzo's blink.
Node {
    Picture {
        art: "fx/danzo-smoke.svg"
        width: 103.2
        height: 90
        x: -54
        y: -82.8
        transformOrigin: Item.Center
        NumberAnimation on scale { from: 0.6; to: 1.1; duration: 400; easing.type: Easing.OutBack }
        SequentialAnimation on opacity {
            PauseAnimation { duration: 600 }
            NumberAnimation { from: 1; to: 0; duration: 400; easing.type: Easing.InQuad }
        }
    }
    DestroyScript {
        seconds: 1
    }
}
