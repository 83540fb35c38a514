import QtQuick
import Engine
import Brindlemark

// The greater flames of Balrog's second orb.
Node {
    Picture {
        art: "fx/balrog-burn.svg"
        width: 105
        height: 120
        x: -52.5
        y: -112.5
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
