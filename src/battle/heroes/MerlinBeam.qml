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
        width: beam.length
        height: 40
        y: -20
        NumberAnimation on opacity { from: 1; to: 0; duration: 250; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 0.25
    }
}
