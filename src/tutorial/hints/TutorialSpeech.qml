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
    // The height the words need at the bubble's width, title and margins included: the speech takes
    // that, so that a short line is no tall box hiding what it speaks of on a small screen.
    readonly property real neededHeight: panel.description.y + measure.implicitHeight + panel.foot

    MiniExplanationPopup {
        id: script
        basePanel: panel
        pointer: panel.arrowUp
        pointerDown: panel.arrowDown
        titleLabel: panel.title
        descriptionLabel: panel.description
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

    // The words laid out at full size, never shrunk, to measure them.
    Label {
        id: measure
        visible: false
        width: panel.description.width
        content: panel.description.content
        font.pixelSize: Theme.body
        fontSizeMode: Text.FixedSize
    }

    ParchmentBubble {
        id: panel
        objectName: "TutorialSpeechBubble"
        width: 420
        height: 200
        // Below the speaker's banner; a hint without a title begins its text there.
        inset: 24
        titleTop: 30
        gap: 6
        foot: 22
        title.height: panel.title.content.length > 0 ? 38 : 0
        title.visible: panel.title.content.length > 0
        description.color: Theme.bodyOnParchment
        description.font.pixelSize: Theme.body
        HintBubbleFrame { id: topLeft; objectName: "SpeechCornerTopLeft" }
        HintBubbleFrame { id: topRight; objectName: "SpeechCornerTopRight"; toRight: true }
        HintBubbleFrame { id: bottomLeft; objectName: "SpeechCornerBottomLeft"; atBottom: true }
        HintBubbleFrame { id: bottomRight; objectName: "SpeechCornerBottomRight"; toRight: true; atBottom: true }
        HintBubbleFrame { id: downLeft; atBottom: true }
        HintBubbleFrame { id: downRight; toRight: true; atBottom: true }
        SpeakerBanner {
            id: banner
            objectName: "TutorialSpeakerBanner"
            x: 24
            y: -height / 2 - 4
        }
    }
}
