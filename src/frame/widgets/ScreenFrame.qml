import QtQuick
import Engine

// The frame of a full screen, from `topEdge` down to `bottomEdge` above the screen's foot, under
// its title ribbon. A screen with less room than `tallest` design pixels between them lays itself
// out closer, down to `shortest`, at full size; below that only what scrolls grows shorter, down to
// `smallest`, and with less room than that it draws the frame a little smaller, whole, rather than
// cut off its lower part.
Frame {
    id: frame
    property Item host: null
    property real topEdge: 40
    property real bottomEdge: 0
    property real tallest: 900
    property real shortest: tallest
    property real smallest: shortest
    property alias title: ribbon.title
    readonly property real fit: host ? Math.min(1, (host.height - topEdge - bottomEdge) / smallest) : 1
    // How far the room falls short of `tallest`, from 0 to 1 at `shortest`: what a screen that
    // lays itself out closer goes by.
    readonly property real squeeze: tallest > shortest ? Math.min(1, Math.max(0, (tallest - height) / (tallest - shortest))) : 0
    // A length laid out `full` with room to spare and `least` in the shortest room.
    function closer(full, least) { return full + (least - full) * squeeze }
    x: host ? (host.width - width) / 2 : 0
    y: topEdge
    width: host ? host.width / fit : 0
    height: host ? (host.height - topEdge - bottomEdge) / fit : 0
    scale: fit
    transformOrigin: Item.Top
    variant: "panel"

    Ribbon {
        id: ribbon
        objectName: "ScreenTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: 420
    }
}
