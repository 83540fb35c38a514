import QtQuick
import Engine
import Brindlemark

// The shockwave of Drogo's flurry.
Node {
    Picture {
        art: "fx/drogo-whirl.svg"
        width: 132
        height: 110.4
        x: -66
        y: -96
        transformOrigin: Item.Center
        NumberAnimation on scale { from: 0.6; to: 1.1; duration: 600; easing.type: Easing.OutBack }
        SequentialAnimation on opacity {
            PauseAnimation { duration: 900 }
            NumberAnimation { from: 1; to: 0; duration: 600; easing.type: Easing.InQuad }
        }
    }
    DestroyScript {
        seconds: 1.5
    }
}
