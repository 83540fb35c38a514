import QtQuick
import Brindlemark

// Messina Straight: sea spray blown in from the strait.
AmbientDrift {
    art: "backdrops/ambient/spray.svg"
    count: 8
    travelX: 950
    travelY: -90
    crossing: 4200
    size: 40
    aspect: 1.66
    sway: 18
    bandTop: 0.4
    bandHeight: 0.4
    peak: 0.8
}
