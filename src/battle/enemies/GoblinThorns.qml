import QtQuick
import Engine
import Brindlemark

// The brambles that burst from the ground under a hero the growth strikes.
Node {
    id: effect
    Picture {
        art: "fx/goblin-thorns.svg"
        width: 96
        height: 84
        x: -48
        y: -72
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 80 }
    SequentialAnimation on scale {
        NumberAnimation { from: 0.2; to: 1.1; duration: 200; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1000 }
        NumberAnimation { to: 0.3; duration: 300; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 1.5
    }
}
