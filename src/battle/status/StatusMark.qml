import QtQuick
import Engine

// A status effect's mark over its carrier, pulsing gently, with the seconds left beneath it.
Item {
    id: mark
    property alias label: seconds
    property string art: ""

    Picture {
        id: badge
        x: -24
        y: -24
        width: 48
        height: 48
        art: mark.art
        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: mark.visible
            NumberAnimation { from: 1; to: 1.12; duration: 400; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.12; to: 1; duration: 400; easing.type: Easing.InOutQuad }
        }
    }
    Label {
        id: seconds
        anchors.top: badge.bottom
        anchors.horizontalCenter: badge.horizontalCenter
        font.pixelSize: Theme.caption
        outlined: true
    }
}
