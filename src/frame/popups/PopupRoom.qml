import QtQuick
import Engine

// Where a popup's frame stands on the screen, and at what scale: whole inside the safe area, its
// ribbon (which rises above the frame) included, `edgeClear` from the area's edges. A frame taller
// than that room shrinks into it when it `shrinks`: with a wide margin, a little below the middle,
// unless it `fillsRoom` from the top of the room to its foot. One that fits stands where it
// prefers, `preferredOffset` below the screen's middle, moved only as far as keeps the ribbon's top
// and the foot inside the room. Where both cannot hold, the top wins, with the close button. A popup
// that `clearsCounters` (one that asks for gems) begins its room under the top panel's counters, so
// that a short screen keeps them in sight as a tall one does, as far as its `leastHeight` still
// stands at full size below them: under a notch it may rise over them again rather than shrink.
QtObject {
    id: place
    property real screenHeight: 0
    property real frameHeight: 0
    property bool shrinks: true
    property bool fillsRoom: false
    property bool clearsCounters: false
    property real leastHeight: frameHeight
    readonly property real ribbonRise: 40
    readonly property real edgeClear: 10
    readonly property real safeRoom: screenHeight - Display.safeTop - Display.safeBottom - 2 * edgeClear
    // The ribbon may rise over the panel's ground under the counters, as it does on a tall screen,
    // a clear gap below them.
    readonly property real countersGap: 4
    readonly property real countersClear: Theme.countersFoot + countersGap - edgeClear
    readonly property real cleared: clearsCounters
                                    ? Math.max(0, Math.min(countersClear, safeRoom - ribbonRise - leastHeight)) : 0
    readonly property real roomTop: Display.safeTop + edgeClear + cleared
    readonly property real room: safeRoom - cleared
    readonly property real fit: {
        if (!shrinks) return 1
        const intoRoom = room / (frameHeight + ribbonRise)
        return Math.min(1, intoRoom, fillsRoom ? intoRoom : (screenHeight - 40) / (frameHeight + 90))
    }
    // The tallest frame that stands here at full size: a popup whose list can scroll takes no more
    // than this, and keeps its text full size.
    readonly property real tallest: fillsRoom ? room - ribbonRise : Math.min(room - ribbonRise, screenHeight - 130)
    // The same under the counters whatever the frame's height, for a frame whose height follows it.
    readonly property real tallestClear: tallest + cleared - (clearsCounters ? countersClear : 0)
    property real preferredOffset: fit < 1 && !fillsRoom ? 20 : 0
    readonly property real offset: Math.max(roomTop + (frameHeight / 2 + ribbonRise) * fit,
                                            Math.min(screenHeight / 2 + preferredOffset,
                                                     screenHeight - Display.safeBottom - edgeClear - frameHeight / 2 * fit))
                                   - screenHeight / 2
}
