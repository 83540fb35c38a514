import QtQuick
import Engine
import Brindlemark

// The first-start question: the privacy policy and the terms of service, each a link, and the one
// way on, accepting them.
Node {
    id: popup
    objectName: "InitialConsentPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    InitialConsentPopup {
        id: script
        privacyButton: privacy
        termsButton: terms
        acceptButton: accept
        secondPart: body
    }

    // Takes every touch: the game waits for the answer.
    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Node {
        id: body
        anchors.fill: parent
        active: false
        PopupFrame {
            popup: popup
            width: 640
            // Tall enough for the two links and, below them, the accept button.
            height: 760
            title: "consent.title"
            ribbonWidth: 480
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 130; height: 130
                art: "icons/info.svg"
            }
            Label {
                x: 44; y: 210
                width: parent.width - 88
                height: 170
                content: "consent.text"
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 390
                spacing: 12
                Button {
                    id: privacy
                    objectName: "ConsentPrivacy"
                    ButtonWithSound {}
                    variant: "secondary"
                    width: 420
                    height: 88
                    label: "consent.privacy"
                    icon: "icons/external.svg"
                }
                Button {
                    id: terms
                    objectName: "ConsentTerms"
                    ButtonWithSound {}
                    variant: "secondary"
                    width: 420
                    height: 88
                    label: "consent.terms"
                    icon: "icons/external.svg"
                }
            }
            Button {
                id: accept
                objectName: "ConsentAccept"
                ButtonWithSound {}
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 120 - 36
                width: 340
                height: 120
                label: "consent.accept"
            }
        }
    }
}
