import QtQuick
import Engine

// Where a popup's frame stands on the screen, and at what scale: whole inside the safe area, its
// ribbon (which rises above the frame) included, `edgeClear` from the area's edges. A frame taller
// than that room shrinks into it when it `shrinks`; one that fits stands where it prefers,
// `preferredOffset` below the screen's middle, moved only as far as keeps the ribbon's top and the
// foot inside the room. Where both cannot hold, the top wins, with the close button.
QtObject {
    required property real screenHeight
    required property real frameHeight
    property real preferredOffset: 0
    property bool shrinks: true
    readonly property real ribbonRise: 40
    readonly property real edgeClear: 10
    readonly property real room: screenHeight - Display.safeTop - Display.safeBottom - 2 * edgeClear
    property real fit: shrinks ? Math.min(1, room / (frameHeight + ribbonRise)) : 1
    readonly property real offset: Math.max(Display.safeTop + edgeClear + (frameHeight / 2 + ribbonRise) * fit,
                                            Math.min(screenHeight / 2 + preferredOffset,
                                                     screenHeight - Display.safeBottom - edgeClear - frameHeight / 2 * fit))
                                   - screenHeight / 2
}
