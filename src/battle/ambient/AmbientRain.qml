import QtQuick
import Brindlemark

// Camlann Castle: rain over the last battlefield.
AmbientDrift {
    art: "backdrops/ambient/raindrop.svg"
    count: 22
    travelX: -160
    travelY: 1500
    crossing: 1500
    speedSpread: 0.25
    size: 12
    sizeSpread: 0.3
    aspect: 0.25
    peak: 0.7
}
