import QtQuick
import Engine

// The red dot on a button that has something new; with a count it shows the number.
Item {
    id: badge
    property string count: ""
    width: Math.max(40, countLabel.implicitWidth + 22)
    height: 40

    Skin {
        anchors.fill: parent
        art: "ui/badge.svg"
        naturalWidth: 42
        naturalHeight: 40
        slice: [20, 0, 20, 0]
    }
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
