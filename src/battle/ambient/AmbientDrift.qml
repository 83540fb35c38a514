pragma ComponentBehavior: Bound
import QtQuick
import Engine

// The weather of a backdrop: specks that cross it, each on its own slow path, and come round again.
// Every speck starts somewhere along its path, so the sky is never empty; a seed from its index, not
// chance, spreads them, and the game's clock steps them as it does every decoration.
Item {
    id: drift
    anchors.fill: parent
    property string art
    property int count: 12
    // How far a speck travels in one crossing, in design pixels; a distance beyond half the field
    // makes it cross the whole field, from one edge to the other.
    property real travelX: 0
    property real travelY: 0
    // Milliseconds of one crossing, and how much the specks differ in speed.
    property int crossing: 9000
    property real speedSpread: 0.4
    property real size: 22
    property real sizeSpread: 0.6
    // Side to side, in pixels, and how often in one crossing.
    property real sway: 0
    property real swayWaves: 2
    property real spin: 0
    property real peak: 0.9
    // Glowing specks pulse this many times in a crossing.
    property real twinkles: 0
    // The band the specks keep to when they do not cross the field that way, as shares of it.
    property real bandTop: 0
    property real bandHeight: 1
    property real aspect: 1

    Repeater {
        model: drift.count
        Picture {
            id: speck
            required property int index
            // Two spreads in [0, 1) that differ from speck to speck.
            readonly property real seed: ((index * 0.618034) % 1 + 1) % 1
            readonly property real seed2: ((index * 0.754877 + 0.31) % 1 + 1) % 1
            property real t
            readonly property real phase: (t + seed) % 1
            readonly property real startX: drift.travelX > drift.width / 2 ? -width
                                          : drift.travelX < -drift.width / 2 ? drift.width
                                          : seed2 * drift.width - drift.travelX / 2
            readonly property real startY: drift.travelY > drift.height / 2 ? -height
                                          : drift.travelY < -drift.height / 2 ? drift.height
                                          : (drift.bandTop + seed2 * drift.bandHeight) * drift.height - drift.travelY / 2
            art: drift.art
            width: drift.size * (1 - drift.sizeSpread / 2 + drift.sizeSpread * seed2)
            height: width / drift.aspect
            x: startX + drift.travelX * phase + Math.sin((phase * drift.swayWaves + seed) * 6.2832) * drift.sway
            y: startY + drift.travelY * phase
            rotation: drift.spin * (phase + seed)
            opacity: drift.peak * Math.min(1, phase * 8, (1 - phase) * 8)
                     * (drift.twinkles > 0 ? 0.55 + 0.45 * Math.sin((phase * drift.twinkles + seed) * 6.2832) : 1)
            NumberAnimation on t {
                from: 0
                to: 1
                duration: drift.crossing * (1 - drift.speedSpread / 2 + drift.speedSpread * speck.seed2)
                loops: Animation.Infinite
                running: drift.visible
            }
        }
    }
}
