import QtQuick
import Brindlemark

// Mount Etna: embers rising from the fire mountain.
AmbientDrift {
    art: "backdrops/ambient/ember.svg"
    count: 14
    travelX: 120
    travelY: -1450
    crossing: 7000
    size: 24
    sway: 40
    swayWaves: 2.5
    twinkles: 5
    peak: 1
}
