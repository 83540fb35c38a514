import QtQuick
import Engine

// The camera going dim and soft as the eclipse comes over the field: a live copy of the field drawn
// at a fraction of its size and stretched back (which blurs it in any renderer), pushed in a little,
// under a veil of night. The eclipse's camera clip drives `amount` (0 clear, 1 fully blurred) and
// `zoom`; it is only decoration.
Item {
    id: root
    property Item source: null
    property real amount: 0
    property real zoom: 1
    // The coarsest the copy is drawn: one texel for this many design pixels.
    readonly property real coarsest: 18
    visible: amount > 0.001
    opacity: Math.min(1, amount * 1.4)

    // The copy is drawn into an item `shrink` times smaller and scaled back up, smoothly.
    readonly property real shrink: 1 + (coarsest - 1) * amount
    ShaderEffectSource {
        id: copy
        x: root.width * (1 - root.zoom) / 2
        y: root.height * (1 - root.zoom) / 2
        width: Math.max(8, Math.round(root.width / root.shrink))
        height: Math.max(8, Math.round(root.height / root.shrink))
        sourceItem: root.visible ? root.source : null
        live: true
        hideSource: false
        smooth: true
        transform: Scale {
            xScale: root.width * root.zoom / Math.max(1, copy.width)
            yScale: root.height * root.zoom / Math.max(1, copy.height)
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.night
        opacity: 0.45 * root.amount
    }
}
