import QtQuick
import Engine
import Brindlemark

// The pillar of light a hero leaves or arrives in.
Node {
    id: effect
    Picture {
        art: "fx/hero-teleport.svg"
        width: 112
        height: 200
        x: -56
        y: -184
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 150 }
    SequentialAnimation on scale {
        NumberAnimation { from: 0.3; to: 1; duration: 250; easing.type: Easing.OutBack }
        PauseAnimation { duration: 450 }
        NumberAnimation { to: 0.2; duration: 300; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 1
    }
}
