import QtQuick
import Engine
import Brindlemark

// A hex falling on a hero.
Node {
    id: effect
    Picture {
        art: "fx/mage-hex-fall.svg"
        width: 120
        height: 40
        x: -96
        y: -20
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
