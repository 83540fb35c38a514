import QtQuick
import Brindlemark

// Avalon Passing: motes of the isle's light rising from the water.
AmbientDrift {
    art: "backdrops/ambient/mote.svg"
    count: 12
    travelX: 60
    travelY: -520
    crossing: 10000
    size: 22
    sway: 24
    twinkles: 3
    bandTop: 0.45
    bandHeight: 0.5
    peak: 0.9
}
