import QtQuick
import Engine
import Brindlemark

// Merlin's last question of the opening battle: three answers, from no more help to all of it.
Node {
    id: popup
    objectName: "TutorialTierPopup"
    anchors.fill: parent
    active: false

    SelectTutorialTierPopup {
        description: question
        tier1: bringItOn
        tier2: letMeTry
        tier3: uhhNo
    }

    // Nothing closes the question but an answer.
    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        variant: "popup"
        width: 620
        height: 560
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "tutorial.tier.title"
        }
        Column {
            x: 50
            y: 90
            width: parent.width - 100
            spacing: 22
            Label {
                id: question
                width: parent.width
                height: 96
                content: "tutorial.tier.text"
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                id: bringItOn
                objectName: "TutorialTierNone"
                ButtonWithSound {}
                width: parent.width
                label: "tutorial.tier.none"
            }
            Button {
                id: letMeTry
                objectName: "TutorialTierPartial"
                ButtonWithSound {}
                variant: "secondary"
                width: parent.width
                label: "tutorial.tier.partial"
            }
            Button {
                id: uhhNo
                objectName: "TutorialTierFull"
                ButtonWithSound {}
                variant: "secondary"
                width: parent.width
                label: "tutorial.tier.full"
            }
        }
    }
}
