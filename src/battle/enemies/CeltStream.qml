import QtQuick
import Engine
import Brindlemark

// The stream of light from a casting celt towards a hero.
Node {
    id: effect
    Picture {
        art: "fx/celt-stream.svg"
        width: 140
        height: 40
        x: -10
        y: -20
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
