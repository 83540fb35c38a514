import QtQuick
import Engine
import Brindlemark

// The dark arc of Mordred's critical blow.
Node {
    id: effect
    Picture {
        art: "fx/mordred-slash.svg"
        width: 110
        height: 130
        x: -20
        y: -65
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
