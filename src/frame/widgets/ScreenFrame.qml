import QtQuick
import Engine

// The frame of a full screen, from `topEdge` down to the screen's foot, under its title ribbon. A
// screen with less room than `tallest` design pixels below `topEdge` draws the frame a little
// smaller, whole, rather than cut off its lower part.
Frame {
    id: frame
    property Item host: null
    property real topEdge: 40
    property real tallest: 900
    property alias title: ribbon.title
    readonly property real fit: host ? Math.min(1, (host.height - topEdge) / tallest) : 1
    x: host ? (host.width - width) / 2 : 0
    y: topEdge
    width: host ? host.width / fit : 0
    height: host ? (host.height - topEdge) / fit : 0
    scale: fit
    transformOrigin: Item.Top
    variant: "panel"

    Ribbon {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: 420
    }
}
