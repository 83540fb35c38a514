import QtQuick
import Engine
import Brindlemark

// Where a bolt lands: a blue flash that opens and fades.
Node {
    id: hit
    Picture {
        art: "fx/merlin-hit.svg"
        width: 64
        height: 64
        x: -32
        y: -32
        // From each showing: the pool shows one again and again.
        NumberAnimation on scale { running: hit.visible; from: 0.5; to: 1.2; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation on opacity { running: hit.visible; from: 1; to: 0; duration: 300; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 0.35
    }
}
