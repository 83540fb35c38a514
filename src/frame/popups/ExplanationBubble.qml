import QtQuick
import Engine
import Brindlemark

// The explanation bubble: a parchment note with a title and a text, and an arrow above or below it
// that points at what it explains.
Node {
    id: bubble
    objectName: "ExplanationBubble"
    property alias behaviour: script
    anchors.fill: parent
    active: false

    MiniExplanationPopup {
        id: script
        basePanel: panel
        pointer: arrowUp
        pointerDown: arrowDown
        titleLabel: title
        descriptionLabel: description
    }

    Item {
        id: panel
        width: 360
        height: 180
        Picture {
            id: arrowUp
            y: -24
            width: 44
            height: 28
            art: "ui/bubble_arrow_up.svg"
        }
        Picture {
            id: arrowDown
            y: panel.height - 4
            width: 44
            height: 28
            art: "ui/bubble_arrow_down.svg"
        }
        Frame {
            anchors.fill: parent
            variant: "parchment"
            Label {
                id: title
                x: 22
                y: 14
                width: parent.width - 44
                // A long title takes a second line rather than being cut.
                height: Math.max(40, implicitHeight)
                title: true
                font.pixelSize: Theme.rowTitle
                color: Theme.ink
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: description
                x: 22
                y: title.y + title.height + 2
                width: parent.width - 44
                height: parent.height - y - 14
                color: Theme.ink
                font.pixelSize: Theme.caption + 2
                verticalAlignment: Text.AlignTop
            }
        }
    }
}
