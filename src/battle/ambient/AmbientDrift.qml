pragma ComponentBehavior: Bound
import QtQuick
import Engine

// The weather of a backdrop: specks that cross it, each on its own slow path, and come round again.
// Every speck starts somewhere along its path, so the sky is never empty; a seed from its index, not
// chance, spreads them. Only animations move them, no script runs per frame, and the game's clock
// steps them as it does every decoration.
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
    // Side to side, in pixels, and how many times in one crossing.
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
    // The paths are taken from the field's size when the specks set off, so they wait for it.
    readonly property bool going: visible && width > 0 && height > 0

    Repeater {
        model: drift.count
        Item {
            id: speck
            required property int index
            // Two spreads in [0, 1) that differ from speck to speck.
            readonly property real seed: (index * 0.618034) % 1
            readonly property real seed2: (index * 0.754877 + 0.31) % 1
            readonly property int lap: drift.crossing * (1 - drift.speedSpread / 2 + drift.speedSpread * seed2)
            // The first lap starts part of the way along; the others run the whole path.
            readonly property int firstLap: lap * (1 - seed)
            readonly property int fade: lap / 8
            readonly property real startX: drift.travelX > drift.width / 2 ? -width
                                          : drift.travelX < -drift.width / 2 ? drift.width
                                          : seed2 * drift.width - drift.travelX / 2
            readonly property real startY: drift.travelY > drift.height / 2 ? -height
                                          : drift.travelY < -drift.height / 2 ? drift.height
                                          : (drift.bandTop + seed2 * drift.bandHeight) * drift.height - drift.travelY / 2
            width: drift.size * (1 - drift.sizeSpread / 2 + drift.sizeSpread * seed2)
            height: width / drift.aspect
            opacity: drift.peak

            SequentialAnimation on x {
                running: drift.going
                NumberAnimation {
                    from: speck.startX + drift.travelX * speck.seed
                    to: speck.startX + drift.travelX
                    duration: speck.firstLap
                }
                NumberAnimation {
                    from: speck.startX
                    to: speck.startX + drift.travelX
                    duration: speck.lap
                    loops: Animation.Infinite
                }
            }
            SequentialAnimation on y {
                running: drift.going
                NumberAnimation {
                    from: speck.startY + drift.travelY * speck.seed
                    to: speck.startY + drift.travelY
                    duration: speck.firstLap
                }
                NumberAnimation {
                    from: speck.startY
                    to: speck.startY + drift.travelY
                    duration: speck.lap
                    loops: Animation.Infinite
                }
            }
            // In at the start of each crossing and out at its end.
            SequentialAnimation on opacity {
                running: drift.going
                PauseAnimation { duration: Math.max(0, speck.firstLap - speck.fade) }
                NumberAnimation { to: 0; duration: Math.min(speck.fade, speck.firstLap) }
                SequentialAnimation {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: drift.peak; duration: speck.fade }
                    PauseAnimation { duration: speck.lap - 2 * speck.fade }
                    NumberAnimation { to: 0; duration: speck.fade }
                }
            }
            Picture {
                id: picture
                anchors.fill: parent
                art: drift.art
                transform: Translate {
                    id: sway
                    SequentialAnimation on x {
                        running: drift.going && drift.sway > 0
                        loops: Animation.Infinite
                        NumberAnimation {
                            from: -drift.sway
                            to: drift.sway
                            duration: speck.lap / drift.swayWaves / 2
                            easing.type: Easing.InOutSine
                        }
                        NumberAnimation {
                            from: drift.sway
                            to: -drift.sway
                            duration: speck.lap / drift.swayWaves / 2
                            easing.type: Easing.InOutSine
                        }
                    }
                }
                RotationAnimation on rotation {
                    running: drift.going && drift.spin !== 0
                    from: 360 * speck.seed
                    to: 360 * speck.seed + drift.spin
                    duration: speck.lap
                    loops: Animation.Infinite
                }
                SequentialAnimation on opacity {
                    running: drift.going && drift.twinkles > 0
                    loops: Animation.Infinite
                    NumberAnimation { from: 1; to: 0.35; duration: speck.lap / Math.max(1, drift.twinkles) / 2; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.35; to: 1; duration: speck.lap / Math.max(1, drift.twinkles) / 2; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
