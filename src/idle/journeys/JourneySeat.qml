import QtQuick
import Engine

// A seat of a journey: the seated hero's portrait, or a plus while it is empty.
Pressable {
    id: seat
    property string art: ""
    width: Theme.touchTarget
    height: 100

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "#33000000"
        border.color: Theme.goldDark
        border.width: 3
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 4
        visible: seat.art !== ""
        art: seat.art
    }
    Text {
        anchors.centerIn: parent
        visible: seat.art === ""
        text: "+"
        color: Theme.goldDark
        font.pixelSize: 48
        font.bold: true
    }
}
