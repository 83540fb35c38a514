import QtQuick
import Engine
import Brindlemark

// The flash of runes under a dwarf's critical blow.
Node {
    id: effect
    Picture {
        art: "fx/dwarf-slam.svg"
        width: 110
        height: 90
        x: -55
        y: -75
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
    SequentialAnimation on scale {
        NumberAnimation { from: 0.7; to: 1.05; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: 2000 }
    }
    DestroyScript {
        seconds: 2
    }
}
