import QtQuick
import Engine

// A gold ring round the one thing a step talks about, breathing so that the eye finds it.
Item {
    id: ring
    objectName: "TutorialHighlight"

    Rectangle {
        id: glow
        anchors.centerIn: parent
        width: parent.width + 36
        height: parent.height + 36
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
    Rectangle {
        anchors.centerIn: parent
        width: glow.width + 14
        height: glow.height + 14
        radius: glow.radius + 7
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        opacity: 0.6
    }
}
