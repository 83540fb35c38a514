import QtQuick
import Engine

// A status effect's badge over its carrier: a coloured disc with an icon and the seconds left.
Item {
    id: mark
    property alias label: seconds
    property string icon: ""
    property color tone: "#6FA8DC"

    Rectangle {
        id: disc
        x: -22
        y: -22
        width: 44
        height: 44
        radius: 22
        color: mark.tone
        border.color: "#2B1A1C"
        border.width: 3
        Picture {
            anchors.centerIn: parent
            width: 28
            height: 28
            art: mark.icon
        }
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.12; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.12; to: 1; duration: 400; easing.type: Easing.InOutQuad }
        }
    }
    Label {
        id: seconds
        anchors.top: disc.bottom
        anchors.horizontalCenter: disc.horizontalCenter
        font.pixelSize: Theme.caption
        outlined: true
    }
}
