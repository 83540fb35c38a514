import QtQuick
import Engine

// A round button with a gold ring, for icons such as the settings cog or the close cross.
Pressable {
    id: button
    property string icon: ""
    property color fill: Theme.slate
    property string caption: ""

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Rectangle {
        id: ring
        anchors.fill: parent
        anchors.margins: button.down ? 4 : 0
        radius: width / 2
        border.color: Theme.ink
        border.width: Theme.outline
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.goldLight }
            GradientStop { position: 0.3; color: Theme.gold }
            GradientStop { position: 1.0; color: Theme.goldDark }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: parent.width * 0.11
            radius: width / 2
            color: button.interactable ? button.fill : Theme.stone
            border.color: Theme.ink
            border.width: 3
            Picture {
                anchors.centerIn: parent
                width: parent.width * 0.66
                height: width
                art: button.icon
                grey: !button.interactable
            }
        }
    }
    Label {
        visible: button.caption.length > 0
        content: button.caption
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -14
        font.pixelSize: Theme.caption
        font.weight: Font.Black
        outlined: true
    }
}
