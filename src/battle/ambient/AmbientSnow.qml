import QtQuick
import Brindlemark

// Snowdonia Pass: snow falling on the pass.
AmbientDrift {
    art: "backdrops/ambient/snowflake.svg"
    count: 16
    travelX: -140
    travelY: 1450
    crossing: 12000
    size: 26
    sway: 36
    spin: 180
    peak: 0.95
}
