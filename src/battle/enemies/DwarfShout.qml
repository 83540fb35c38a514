import QtQuick
import Engine
import Brindlemark

// A dwarf's shout that shakes the heroes.
Node {
    id: effect
    Picture {
        art: "fx/dwarf-shout.svg"
        width: 130
        height: 90
        x: -10
        y: -45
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
