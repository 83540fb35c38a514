import QtQuick
import Brindlemark

// Misty Woods: mist drifting low between the trees.
AmbientDrift {
    art: "backdrops/ambient/wisp.svg"
    count: 6
    travelX: 1400
    crossing: 30000
    size: 420
    sizeSpread: 0.5
    aspect: 3.33
    sway: 20
    swayWaves: 1
    bandTop: 0.35
    bandHeight: 0.5
    peak: 0.75
}
