import QtQuick
import Engine
import Brindlemark

// A casting golem wakes the ground: green runes light up about it and its stones rise.
Node {
    id: effect
    Picture {
        art: "fx/golem-awakening.svg"
        width: 195
        height: 169
        x: -98
        y: -150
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
