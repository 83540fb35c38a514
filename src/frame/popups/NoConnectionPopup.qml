import QtQuick
import Engine
import Brindlemark

// Covers the game while the service cannot be reached; it goes by itself once it can.
Node {
    id: popup
    objectName: "NoConnectionPopup"
    anchors.fill: parent
    active: false
    property alias closeButton: close
    PopupCover {}

    // Takes every touch, so nothing behind the notice reacts.
    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        variant: "popup"
        width: 620
        height: 400
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 500
            title: "no_connection.title"
        }
        CloseButton {
            id: close
            objectName: "CloseNoConnection"
            x: parent.width - width + 18
            y: -30
            active: false
        }
        Picture {
            id: hourglass
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 110
            height: 110
            art: "icons/hourglass.svg"
            RotationAnimation on rotation {
                running: popup.active
                from: 0
                to: 360
                duration: 2400
                loops: Animation.Infinite
            }
        }
        Label {
            x: 40
            y: 200
            width: parent.width - 80
            height: 150
            content: "no_connection.text"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            font.pixelSize: Theme.body + 2
        }
    }
}
