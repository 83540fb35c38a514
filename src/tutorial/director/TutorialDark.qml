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
    readonly property bool open: lit.width > 0 && lit.height > 0
    // On whole pixels, so that no seam shows where two pieces meet.
    readonly property real windowLeft: open ? Math.max(0, Math.floor(lit.x - margin)) : 0
    readonly property real windowTop: open ? Math.max(0, Math.floor(lit.y - margin)) : height
    readonly property real windowRight: open ? Math.min(width, Math.ceil(lit.x + lit.width + margin)) : width
    readonly property real windowBottom: open ? Math.min(height, Math.ceil(lit.y + lit.height + margin)) : height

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
