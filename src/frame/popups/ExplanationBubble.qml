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
        pointer: panel.arrowUp
        pointerDown: panel.arrowDown
        titleLabel: panel.title
        descriptionLabel: panel.description
    }

    ParchmentBubble {
        id: panel
        objectName: "ExplanationBubblePanel"
        width: 360
        height: 180
        // A long title takes a second line rather than being cut.
        title.height: Math.max(40, panel.title.implicitHeight)
        description.color: Theme.ink
        description.font.pixelSize: Theme.caption + 2
    }
}
