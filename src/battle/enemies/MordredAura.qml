import QtQuick
import Engine
import Brindlemark

// Mordred's aura flaring as he casts.
Node {
    id: effect
    Picture {
        art: "fx/mordred-aura.svg"
        width: 190
        height: 180
        x: -95
        y: -165
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
    SequentialAnimation on scale {
        NumberAnimation { from: 0.7; to: 1.05; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1000 }
    }
    DestroyScript {
        seconds: 1
    }
}
