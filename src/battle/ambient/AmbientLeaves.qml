import QtQuick
import Brindlemark

// Camelot Outskirts: autumn leaves falling across the road.
AmbientDrift {
    art: "backdrops/ambient/leaf.svg"
    count: 9
    travelX: -360
    travelY: 1450
    crossing: 13000
    size: 30
    sway: 60
    swayWaves: 1.5
    spin: 540
    peak: 0.95
}
