import QtQuick
import Engine
import Brindlemark

// The archmage's bolt: an instant beam from its start to its enemy, gone in a quarter second.
Node {
    id: beam
    // The beam's length in field pixels, set as it is fired.
    property real length: 200
    Picture {
        art: "fx/merlin-beam.svg"
        // Drawn once at one length and stretched to each beam's: a picture drawn anew for every
        // length would cost a busy fight dearly and fill the memory with beams.
        width: 400
        height: 40
        y: -20
        fillMode: Image.Stretch
        transform: Scale { xScale: beam.length / 400 }
        // From each showing: the pool shows one again and again.
        NumberAnimation on opacity { running: beam.visible; from: 1; to: 0; duration: 250; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 0.25
    }
}
