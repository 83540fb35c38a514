import QtQuick
import Engine

// A note on parchment: a title over a text, and an arrow above or below it that the note's script
// turns towards what it speaks of. The explanation bubble and the guide's speech are each one.
Item {
    id: bubble
    readonly property alias arrowUp: arrowUp
    readonly property alias arrowDown: arrowDown
    readonly property alias title: title
    readonly property alias description: description
    // The text's margin at the sides, the title's from the top, the room between title and text,
    // and the text's margin at the foot.
    property real inset: 22
    property real titleTop: 14
    property real gap: 2
    property real foot: 14

    Picture {
        id: arrowUp
        objectName: "BubbleArrowUp"
        y: -24
        width: 44
        height: 28
        art: "ui/bubble_arrow_up.svg"
    }
    Picture {
        id: arrowDown
        objectName: "BubbleArrowDown"
        y: bubble.height - 4
        width: 44
        height: 28
        art: "ui/bubble_arrow_down.svg"
    }
    Frame {
        anchors.fill: parent
        variant: "parchment"
        Label {
            id: title
            x: bubble.inset
            y: bubble.titleTop
            width: parent.width - 2 * bubble.inset
            title: true
            font.pixelSize: Theme.rowTitle
            color: Theme.ink
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            id: description
            x: bubble.inset
            y: title.y + title.height + bubble.gap
            width: parent.width - 2 * bubble.inset
            height: parent.height - y - bubble.foot
            verticalAlignment: Text.AlignTop
        }
    }
}
