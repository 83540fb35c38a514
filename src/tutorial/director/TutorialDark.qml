import QtQuick
import Engine

// The dark over the whole screen while Merlin speaks. Where his hand points at a control of the
// game beneath it, the dark leaves a window round that control, which would read as one out of
// use under it. It takes no touch, window or not: the interface is made deaf on its own.
Item {
    id: dark
    // The control pointed at, in the dark's terms; none when empty.
    property rect lit: Qt.rect(0, 0, 0, 0)
    // Room kept round the control in the window.
    property real margin: 14
    // The window's gold edge keeps this far inside the screen and off its bars, round a control
    // that stands at the screen's edge or runs under a bar: the window is narrowed there. What
    // spans the screen from side to side has its window run on past both sides.
    readonly property real edge: 6 + frame.border.width
    readonly property real roomLeft: Display.safeLeft + edge
    readonly property real roomTop: Display.safeTop + edge
    readonly property real roomRight: width - Display.safeRight - edge
    readonly property real roomBottom: height - Display.safeBottom - edge
    readonly property bool across: lit.x <= roomLeft && lit.x + lit.width >= roomRight
    readonly property bool down: lit.y <= roomTop && lit.y + lit.height >= roomBottom
    // On whole pixels, so that no seam shows where two pieces meet.
    readonly property real litLeft: Math.max(across ? 0 : Math.ceil(roomLeft), Math.floor(lit.x - margin))
    readonly property real litTop: Math.max(down ? 0 : Math.ceil(roomTop), Math.floor(lit.y - margin))
    readonly property real litRight: Math.min(across ? width : Math.floor(roomRight), Math.ceil(lit.x + lit.width + margin))
    readonly property real litBottom: Math.min(down ? height : Math.floor(roomBottom), Math.ceil(lit.y + lit.height + margin))
    readonly property bool open: lit.width > 0 && lit.height > 0 && litRight > litLeft && litBottom > litTop
    readonly property real windowLeft: open ? litLeft : 0
    readonly property real windowTop: open ? litTop : height
    readonly property real windowRight: open ? litRight : width
    readonly property real windowBottom: open ? litBottom : height

    // Drawn from art, whose own see-through pixels the software renderer blends as it should.
    component Piece: Picture {
        art: "tutorial/dark.svg"
        visible: width > 0 && height > 0
    }
    Piece { x: 0; y: 0; width: dark.width; height: dark.windowTop }
    Piece { x: 0; y: dark.windowBottom; width: dark.width; height: Math.max(0, dark.height - dark.windowBottom) }
    Piece { x: 0; y: dark.windowTop; width: dark.windowLeft; height: dark.windowBottom - dark.windowTop }
    Piece { x: dark.windowRight; y: dark.windowTop; width: Math.max(0, dark.width - dark.windowRight); height: dark.windowBottom - dark.windowTop }

    // A thin gold edge round the window, as the lessons' masks have, so that the eye goes there.
    Rectangle {
        id: frame
        objectName: "TutorialDarkWindow"
        visible: dark.open
        x: dark.windowLeft - 3
        y: dark.windowTop - 3
        width: dark.windowRight - dark.windowLeft + 6
        height: dark.windowBottom - dark.windowTop + 6
        radius: 16
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 3
        opacity: 0.8
    }
}
