pragma ComponentBehavior: Bound
import QtQuick
import Engine

// The hero's new star, celebrated: two stars in a golden light above the card that shows them.
// The director places it over the card; it stands centred above `around`.
Item {
    id: marker
    property rect around: Qt.rect(0, 0, 0, 0)
    width: 170
    height: 110
    x: around.x + around.width / 2 - width / 2
    y: around.y - height + 18

    Picture {
        anchors.centerIn: parent
        width: 220
        height: 220
        art: "tutorial/glow.svg"
        NumberAnimation on rotation {
            running: marker.visible
            from: 0; to: 360; duration: 9000; loops: Animation.Infinite
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: 2
            Picture {
                id: star
                required property int index
                width: 64
                height: 64
                art: "icons/star.svg"
                SequentialAnimation on scale {
                    running: marker.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: 160 * star.index }
                    NumberAnimation { from: 1; to: 1.18; duration: 420; easing.type: Easing.OutQuad }
                    NumberAnimation { from: 1.18; to: 1; duration: 420; easing.type: Easing.InQuad }
                }
            }
        }
    }
}
