import QtQuick
import Engine

// A gold ring round the one thing a step talks about, breathing so that the eye finds it.
Item {
    id: ring
    objectName: "TutorialHighlight"
    // The highest the ring reaches, in its parent's coordinates: a whole land of the world map on
    // a short screen stands taller than the map, and its ring keeps inside the map, off the
    // counters above it.
    property real ceiling: -Infinity
    // Set by the director where what the ring marks runs on out of sight with its list, and the
    // ring with it.
    property bool runsOn: false
    // How far the outer ring stands out round what it marks (the director reads it).
    readonly property real reach: 25
    readonly property real cut: Math.max(0, ceiling + 2 - (y - reach))

    Rectangle {
        id: glow
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18 + ring.cut
        width: parent.width + 36
        height: parent.height + 36 - ring.cut
        radius: Math.min(width, height) / 6
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 6
        SequentialAnimation on opacity {
            running: ring.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.45; duration: 700; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 0.45; to: 1; duration: 700; easing.type: Easing.InOutQuad }
        }
    }
    // The ring's outer edge, which the director keeps inside the screen and off its bars.
    Rectangle {
        objectName: "TutorialHighlightFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -ring.reach + ring.cut
        width: glow.width + 14
        height: parent.height + 2 * ring.reach - ring.cut
        radius: glow.radius + 7
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        opacity: 0.6
    }
}
