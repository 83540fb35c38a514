import QtQuick
import Brindlemark

// Dinas Emrys: pollen drifting over the meadow in the sun.
AmbientDrift {
    art: "backdrops/ambient/mote.svg"
    count: 10
    travelX: 900
    travelY: -120
    crossing: 16000
    size: 22
    sway: 40
    bandTop: 0.25
    bandHeight: 0.6
    peak: 0.8
}
