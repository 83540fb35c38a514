import QtQuick
import Engine
import Brindlemark

// The thorny growth that heaves up under a goblin chief as it casts.
Node {
    id: effect
    Picture {
        art: "fx/goblin-growth.svg"
        width: 132
        height: 114
        x: -66
        y: -96
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 120 }
    SequentialAnimation on scale {
        NumberAnimation { from: 0.4; to: 1.05; duration: 300; easing.type: Easing.OutBack }
        PauseAnimation { duration: 900 }
        NumberAnimation { to: 0.6; duration: 300; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 1.5
    }
}
