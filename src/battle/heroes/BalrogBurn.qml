import QtQuick
import Engine
import Brindlemark

// The flames of Balrog's orb on the enemy it burns.
Node {
    Picture {
        art: "fx/balrog-burn.svg"
        width: 84
        height: 96
        x: -42
        y: -90
        transformOrigin: Item.Center
        NumberAnimation on scale { from: 0.6; to: 1.1; duration: 1600; easing.type: Easing.OutBack }
        SequentialAnimation on opacity {
            PauseAnimation { duration: 2400 }
            NumberAnimation { from: 1; to: 0; duration: 1600; easing.type: Easing.InQuad }
        }
    }
    DestroyScript {
        seconds: 4
    }
}
