import QtQuick
import Engine
import Brindlemark

// The rename popup of the options screen: the name as it is now, to be changed for 50 gems.
Node {
    id: popup
    objectName: "EnterNamePopup"
    anchors.fill: parent
    active: false
    PopupCover {}

    EnterNamePopup {
        id: script
        inputField: field
        confirmButton: confirm
        closeButton: close
        dark: dark
    }

    Pressable {
        id: dark
        objectName: "EnterNameDark"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        variant: "popup"
        width: 620
        height: 470
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "name.title"
        }
        CloseButton {
            id: close
            objectName: "CloseEnterName"
            x: parent.width - width + 18
            y: -30
        }
        Column {
            x: 50
            y: 90
            width: parent.width - 100
            spacing: 28
            Label {
                width: parent.width
                height: 60
                content: "name.text"
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
            }
            TextField {
                id: field
                objectName: "NameField"
                width: parent.width
                placeholder: "name.placeholder"
            }
            Button {
                id: confirm
                objectName: "ConfirmName"
                width: parent.width
                label: "name.confirm"
                priceIcon: "icons/gem.svg"
                price: "50"
                affordable: script.affordable
            }
        }
    }
}
