import QtQuick
import Brindlemark

// Dungeness Mirage: sand blown across the flats.
AmbientDrift {
    art: "backdrops/ambient/sand.svg"
    count: 9
    travelX: 950
    travelY: 60
    crossing: 5200
    size: 44
    aspect: 2
    sway: 12
    swayWaves: 3
    bandTop: 0.45
    bandHeight: 0.45
    peak: 0.75
}
