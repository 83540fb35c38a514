import QtQuick
import Engine

// The red dot on a button that has something new; with a count it shows the number.
Rectangle {
    id: badge
    property string count: ""
    width: Math.max(36, countLabel.implicitWidth + 18)
    height: 36
    radius: height / 2
    color: Theme.red
    border.color: Theme.shine
    border.width: 3
    Label {
        id: countLabel
        anchors.centerIn: parent
        content: badge.count
        visible: badge.count.length > 0
        font.pixelSize: Theme.caption
        font.weight: Font.Black
    }
    SequentialAnimation {
        running: badge.visible
        loops: Animation.Infinite
        NumberAnimation { target: badge; property: "scale"; from: 1.0; to: 1.12; duration: 520; easing.type: Easing.InOutQuad }
        NumberAnimation { target: badge; property: "scale"; from: 1.12; to: 1.0; duration: 520; easing.type: Easing.InOutQuad }
    }
}
