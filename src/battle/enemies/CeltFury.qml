import QtQuick
import Engine
import Brindlemark

// The fury that flares about a celt chief before his critical blow.
Node {
    id: effect
    Picture {
        art: "fx/celt-fury.svg"
        width: 110
        height: 135
        x: -55
        y: -125
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
    SequentialAnimation on scale {
        NumberAnimation { from: 0.7; to: 1.05; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1350 }
    }
    DestroyScript {
        seconds: 1.35
    }
}
