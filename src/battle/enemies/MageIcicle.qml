import QtQuick
import Engine
import Brindlemark

// An icicle falling on a hero.
Node {
    id: effect
    Picture {
        art: "fx/mage-icicle.svg"
        width: 100
        height: 40
        x: -92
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
