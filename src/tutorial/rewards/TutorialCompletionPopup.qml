import QtQuick
import Engine
import Brindlemark

// Merlin's rewards: one step for each lesson, paid in gems once reached. While a reached step is
// unpaid the game behind waits and the close button only calls it again.
Node {
    id: popup
    objectName: "TutorialCompletionPopup"
    anchors.fill: parent

    TutorialPopup {
        id: script
        steps: [s0, s1, s2, s3, s4, s5, s6, s7, s8]
        stepButtons: [s0.button, s1.button, s2.button, s3.button, s4.button, s5.button, s6.button,
            s7.button, s8.button]
        raycatcher: blocker
        fill: fillBar
        progresBar: bar
        closeButton: close
    }

    Picture {
        anchors.fill: parent
        art: "tutorial/dark.svg"
    }
    // Behind the popup, taking every touch while something is to be collected.
    Pressable {
        id: blocker
        objectName: "TutorialRewardsBlocker"
        anchors.fill: parent
    }

    Frame {
        id: rewards
        variant: "popup"
        width: 660
        height: shortRoom ? grid.y + grid.height + 30 : 920
        // On a short screen it fills the room from the top to the foot, and only a room shorter
        // than the frame shrinks it whole, its ribbon and close button included. A room shorter
        // than the frame (under a notch) draws the steps a little closer and shorter first.
        readonly property bool shortRoom: place.tallest < 920
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: rewards.height
            fillsRoom: true
        }
        anchors.centerIn: parent
        scale: place.fit
        anchors.verticalCenterOffset: place.offset
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -42
            width: 540
            title: "tutorial.rewards.title"
        }
        CloseButton {
            id: close
            objectName: "TutorialRewardsClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -10
        }
        Label {
            x: 40
            y: 70
            width: parent.width - 80
            height: 60
            content: script.closable ? "tutorial.rewards.hint" : "tutorial.rewards.unpaid"
            color: Theme.shine
            font.pixelSize: Theme.body
            horizontalAlignment: Text.AlignHCenter
        }
        Item {
            x: 40
            y: rewards.shortRoom ? 132 : 140
            width: parent.width - 80
            height: 30
            ProgressBar {
                id: fillBar
                anchors.fill: parent
                fill: "gold"
                opacity: 0.45
            }
            ProgressBar {
                id: bar
                anchors.fill: parent
                fill: "green"
            }
        }
        Grid {
            id: grid
            x: (parent.width - width) / 2
            y: rewards.shortRoom ? 180 : 196
            columns: 3
            spacing: rewards.shortRoom ? 10 : 16
            TutorialRewardStep { id: s0; index: 0; icon: "icons/sword.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s1; index: 1; icon: "icons/chest.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s2; index: 2; icon: "nav/heroes.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s3; index: 3; icon: "icons/hourglass.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s4; index: 4; icon: "icons/rune.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s5; index: 5; icon: "icons/star.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s6; index: 6; icon: "icons/crystal.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s7; index: 7; icon: "icons/stats.svg"; shortRoom: rewards.shortRoom }
            TutorialRewardStep { id: s8; index: 8; icon: "icons/language.svg"; shortRoom: rewards.shortRoom }
        }
    }
}
