import QtQuick
import Engine
import Brindlemark

// The guide's speech: a parchment bubble with an arrow towards the speaker, the speaker's banner
// above it and a gold corner on his side. It stays until the tutorial takes it away.
Node {
    id: speech
    objectName: "TutorialSpeech"
    property alias behaviour: script
    property alias frame: frameScript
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
    HintBubble {
        id: frameScript
        titleIcon: banner
        topLeftBorders: topLeft
        bottomLeftBorders: bottomLeft
        topRightBorders: topRight
        bottomRightBorders: bottomRight
        downLeftBorders: downLeft
        downRightBorders: downRight
    }

    Item {
        id: panel
        width: 420
        height: 200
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
                x: 24
                y: 30
                width: parent.width - 48
                height: content.length > 0 ? 38 : 0
                visible: content.length > 0
                title: true
                font.pixelSize: Theme.rowTitle
                color: Theme.ink
                horizontalAlignment: Text.AlignLeft
            }
            Label {
                id: description
                x: 24
                y: title.y + title.height + 6
                width: parent.width - 48
                height: parent.height - y - 16
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.body
                verticalAlignment: Text.AlignTop
            }
        }
        HintBubbleFrame { id: topLeft }
        HintBubbleFrame { id: topRight; toRight: true }
        HintBubbleFrame { id: bottomLeft; atBottom: true }
        HintBubbleFrame { id: bottomRight; toRight: true; atBottom: true }
        HintBubbleFrame { id: downLeft; atBottom: true }
        HintBubbleFrame { id: downRight; toRight: true; atBottom: true }
        SpeakerBanner {
            id: banner
            x: 24
            y: -height / 2 - 4
        }
    }
}
