import QtQuick
import Engine
import Brindlemark

// Asked when the back key is pressed: leave the game, or play on.
Node {
    id: popup
    objectName: "ExitPopup"
    property alias behaviour: exit
    anchors.fill: parent
    active: false
    PopupCover {}

    ExitGamePopup {
        id: exit
        yesButton: yes
        noButton: no
    }

    // The question is answered by its buttons: a tap beside it reaches nothing behind. Whatever lies
    // open under it goes into the dark, so that its frame and ribbon never read as part of this one.
    Pressable {
        objectName: "ExitDim"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        variant: "popup"
        width: 620
        // Room for the line that says why Leave is shut.
        height: exit.leaveLocked ? 460 : 400
        anchors.centerIn: parent
        // Above the middle, clear of the guide who waits at the lower left.
        anchors.verticalCenterOffset: -parent.height * 0.14
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 480
            title: "exit.title"
        }
        Label {
            x: 40
            y: 90
            width: parent.width - 80
            height: 120
            content: "exit.question"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.parchment
            font.pixelSize: Theme.body + 4
        }
        Label {
            objectName: "ExitLocked"
            visible: exit.leaveLocked
            x: 40
            y: 214
            width: parent.width - 80
            height: 56
            content: "exit.locked"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.gold
            font.pixelSize: Theme.body
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            spacing: 30
            Button {
                id: no
                objectName: "ExitNo"
                width: 240
                label: "exit.no"
                variant: "action"
            }
            Button {
                id: yes
                objectName: "ExitYes"
                width: 240
                // Pressed, it stays dimmed with a turning hourglass in place of its word until the
                // game has quit, so the player sees he was heard; No still plays on.
                label: exit.leaving ? "" : "exit.yes"
                variant: "secondary"
                locked: exit.leaveLocked
                interactable: !exit.leaving
                Picture {
                    objectName: "ExitLeaving"
                    visible: exit.leaving
                    anchors.centerIn: parent
                    // On the face, above its lip.
                    anchors.verticalCenterOffset: -5
                    width: 56
                    height: 56
                    art: "icons/hourglass.svg"
                    grey: true
                    RotationAnimation on rotation {
                        running: exit.leaving
                        from: 0
                        to: 360
                        duration: 2400
                        loops: Animation.Infinite
                    }
                }
            }
        }
    }
}
