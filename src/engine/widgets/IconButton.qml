import QtQuick
import Engine

// A round button with a gold ring, carrying an icon: settings, profile, the map.
Pressable {
    id: button
    property string icon: ""
    property string caption: ""

    implicitWidth: Theme.touchTarget + 8
    implicitHeight: Theme.touchTarget + 8

    readonly property string piece: !interactable ? "round_button_locked" : (down ? "round_button_pressed" : "round_button")
    // The icon sits on the face's centre, which sinks a little when pressed.
    readonly property real faceY: (down ? 61 : 57) / 120

    Picture {
        anchors.fill: parent
        art: "ui/" + button.piece + ".svg"
    }
    Picture {
        width: parent.width * 64 / 120
        height: width
        x: (parent.width - width) / 2
        y: parent.height * button.faceY - height / 2
        art: button.icon
        grey: !button.interactable
    }
    Picture {
        anchors.fill: parent
        art: "ui/round_button_gloss.svg"
        y: button.down ? parent.height * 4 / 120 : 0
    }
    Label {
        visible: button.caption.length > 0
        content: button.caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -16
        font.pixelSize: Theme.caption
        font.weight: Font.Black
        outlined: true
    }
}
