import QtQuick
import Brindlemark

// Broceliande Forest: fireflies wandering between the trees.
AmbientDrift {
    art: "backdrops/ambient/firefly.svg"
    count: 12
    travelX: 160
    travelY: -220
    crossing: 11000
    size: 26
    sway: 70
    swayWaves: 1.5
    twinkles: 4
    bandTop: 0.3
    bandHeight: 0.55
    peak: 1
}
