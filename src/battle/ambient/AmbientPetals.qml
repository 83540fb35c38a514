import QtQuick
import Brindlemark

// Crimson Grove: crimson petals falling from the grove.
AmbientDrift {
    art: "backdrops/ambient/petal.svg"
    count: 11
    travelX: 300
    travelY: 1450
    crossing: 12000
    size: 24
    sway: 50
    spin: 420
    peak: 0.95
}
