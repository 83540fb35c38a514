pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// Merlin asks whether the player likes the game. A yes brings a gift of gems and a request to rate
// the game; a no brings a kind farewell. A tap beside the bubble answers yes on the question and
// goes on from the gift and the farewell.
Node {
    id: popup
    objectName: "RateGamePopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    RateGamePopup {
        id: script
        backgroundButton: dim
        likeButton: like
        dislikeButton: dislike
        acceptButton: accept
        declineButton: decline
    }

    Pressable {
        id: dim
        objectName: "RateBackground"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    TutorialGuide {
        visible: !script.ratePanelShown
        x: 190
        y: parent.height - 330
        pose: 2
    }

    // Merlin's speech: the question, the gift or the farewell. It keeps to the right of his hat and
    // staff, which reach higher than the bubble's foot on every screen from 3:4 to 9:21.
    Item {
        id: bubble
        visible: !script.ratePanelShown
        x: 340
        y: parent.height - 900
        width: 390
        height: script.screen === 0 ? 420 : 300
        Picture {
            x: 8
            y: parent.height - 6
            width: 44
            height: 28
            art: "ui/bubble_arrow_down.svg"
        }
        Frame {
            anchors.fill: parent
            variant: "parchment"
            scale: popup.active ? 1 : 0.8
            Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
            Label {
                x: 36; y: 30
                width: parent.width - 72
                height: script.screen === 0 ? 190 : 240
                content: script.screen === 0 ? "rate.question" : (script.screen === 1 ? "rate.gift" : "rate.farewell")
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.body + 2
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                visible: script.screen === 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 220
                spacing: 14
                Button {
                    id: like
                    objectName: "RateLike"
                    ButtonWithSound {}
                    width: 330
                    height: 88
                    label: "rate.like"
                }
                Button {
                    id: dislike
                    objectName: "RateDislike"
                    ButtonWithSound {}
                    variant: "secondary"
                    width: 330
                    height: 88
                    label: "rate.dislike"
                }
            }
        }
    }

    // The store request, once the gift is on its way.
    Frame {
        visible: script.ratePanelShown
        variant: "popup"
        width: 620
        height: 520
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            title: "rate.panel.title"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            spacing: 8
            Repeater {
                model: 5
                delegate: Picture { width: 70; height: 70; art: "icons/star.svg" }
            }
        }
        Label {
            x: 40; y: 160
            width: parent.width - 80
            height: 150
            content: "rate.panel.text"
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 120 - 40
            spacing: 24
            Button {
                id: accept
                objectName: "RateAccept"
                ButtonWithSound {}
                interactable: !script.blockRaycast
                width: 280
                height: 120
                label: "rate.panel.accept"
            }
            Button {
                id: decline
                objectName: "RateDecline"
                ButtonWithSound {}
                interactable: !script.blockRaycast
                variant: "secondary"
                width: 240
                height: 120
                label: "rate.panel.decline"
            }
        }
    }
}
