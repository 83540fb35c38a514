import QtQuick
import Engine
import Brindlemark

// A casting samurai gathers its focus: blossom turns about its feet and steel flashes.
Node {
    id: effect
    Picture {
        art: "fx/samurai-ki.svg"
        width: 156
        height: 169
        x: -78
        y: -156
        transformOrigin: Item.Bottom
        SequentialAnimation on scale {
            NumberAnimation { from: 0.6; to: 1.05; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { to: 1; duration: 200 }
        }
    }
    SequentialAnimation on opacity {
        NumberAnimation { from: 0; to: 1; duration: 150 }
        PauseAnimation { duration: 1050 }
        NumberAnimation { to: 0; duration: 300 }
    }
    DestroyScript {
        seconds: 1.5
    }
}
