import QtQuick
import Brindlemark

// Tintagel Cave: water dripping from the roof of the cave.
AmbientDrift {
    art: "backdrops/ambient/drip.svg"
    count: 6
    travelY: 1500
    crossing: 2600
    speedSpread: 0.3
    size: 16
    aspect: 0.66
    peak: 0.85
}
