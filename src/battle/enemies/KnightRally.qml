import QtQuick
import Engine
import Brindlemark

// The rally that a casting knight calls: a gold ring at its feet and light rising about it.
Node {
    id: effect
    Picture {
        art: "fx/knight-rally.svg"
        width: 143
        height: 176
        x: -72
        y: -163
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
