import QtQuick
import Engine
import Brindlemark

// The opening battle's name entry: the player's first name is free and cannot be left blank.
Node {
    id: popup
    objectName: "TutorialNamePopup"
    anchors.fill: parent

    EnterNamePopup {
        inputField: field
        confirmButton: confirm
        closeButton: unused
        dark: unused
        tutorialEntry: true
    }

    // Nothing closes the entry but a name.
    Pressable {
        id: unused
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        variant: "popup"
        width: 620
        height: 430
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "tutorial.name.title"
        }
        Column {
            x: 50
            y: 90
            width: parent.width - 100
            spacing: 28
            Label {
                width: parent.width
                height: 60
                content: "tutorial.name.text"
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
            }
            TextField {
                id: field
                objectName: "TutorialNameField"
                width: parent.width
                placeholder: "name.placeholder"
                endAccepts: true
            }
            Button {
                id: confirm
                objectName: "ConfirmTutorialName"
                width: parent.width
                label: "tutorial.name.confirm"
                interactable: field.text.trim().length > 0
            }
        }
    }
}
