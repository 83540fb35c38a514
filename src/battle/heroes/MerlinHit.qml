import QtQuick
import Engine
import Brindlemark

// Where a bolt lands: a blue flash that opens and fades.
Node {
    Picture {
        art: "fx/merlin-hit.svg"
        width: 64
        height: 64
        x: -32
        y: -32
        NumberAnimation on scale { from: 0.5; to: 1.2; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation on opacity { from: 1; to: 0; duration: 300; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 0.35
    }
}
