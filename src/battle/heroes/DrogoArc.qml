import QtQuick
import Engine
import Brindlemark

// The slash arc of Drogo's second swing.
Node {
    Picture {
        art: "fx/drogo-arc.svg"
        width: 96
        height: 108
        x: -48
        y: -54
        transformOrigin: Item.Center
        NumberAnimation on scale { from: 0.6; to: 1.1; duration: 200; easing.type: Easing.OutBack }
        SequentialAnimation on opacity {
            PauseAnimation { duration: 300 }
            NumberAnimation { from: 1; to: 0; duration: 200; easing.type: Easing.InQuad }
        }
    }
    DestroyScript {
        seconds: 0.5
    }
}
