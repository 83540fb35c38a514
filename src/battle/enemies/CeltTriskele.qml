import QtQuick
import Engine
import Brindlemark

// The triskele that turns at a casting celt.
Node {
    id: effect
    Picture {
        art: "fx/celt-triskele.svg"
        width: 72
        height: 72
        x: -36
        y: -36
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
