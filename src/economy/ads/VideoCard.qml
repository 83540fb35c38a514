import QtQuick
import Engine
import Brindlemark

// The desktop's rewarded video: five seconds over the whole game, honest about what it is. Waited
// out, it grants the reward; closed early, it grants nothing.
Node {
    objectName: "VideoCardHost"
    anchors.fill: parent
    z: 100

    RewardedVideoCard {
        id: script
        closeButton: close
        card: card
    }

    Node {
        id: card
        objectName: "VideoCard"
        anchors.fill: parent
        active: false

        // Takes every touch: nothing under the card reacts while it plays.
        Pressable {
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.night }
                    GradientStop { position: 1; color: Theme.shade }
                }
            }
        }

        CloseButton {
            id: close
            objectName: "CloseVideo"
            // On the card's top right corner and drawn over it, where every popup's close
            // stands, on a tall screen too rather than up in the window's corner.
            x: videoFrame.x + videoFrame.width - width + 18
            y: videoFrame.y - 30
            z: 1
        }

        Frame {
            id: videoFrame
            variant: "popup"
            width: 620
            height: 640
            anchors.centerIn: parent
            // The screen bobs gently, as a video would play.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                width: 220; height: 220
                Picture {
                    width: 220; height: 220
                    art: "shop/ad-video.svg"
                    SequentialAnimation on y {
                        loops: Animation.Infinite
                        running: card.active
                        NumberAnimation { from: 0; to: -12; duration: 800; easing.type: Easing.InOutSine }
                        NumberAnimation { from: -12; to: 0; duration: 800; easing.type: Easing.InOutSine }
                    }
                }
            }
            Label {
                x: 40; y: 290
                width: parent.width - 80
                height: 50
                content: "ads.video.title"
                title: true
                horizontalAlignment: Text.AlignHCenter
                color: Theme.gold
                font.pixelSize: Theme.rowTitle
            }
            Label {
                x: 40; y: 345
                width: parent.width - 80
                height: 100
                content: "ads.video.text"
                horizontalAlignment: Text.AlignHCenter
                color: Theme.parchment
            }
            ProgressBar {
                x: 60; y: 470
                width: parent.width - 120
                height: 44
                value: script.progress
                fill: "gold"
            }
            Label {
                objectName: "VideoCountdown"
                x: 40; y: 530
                width: parent.width - 80
                height: 50
                content: { Localizer.revision; return Localizer.tr("ads.video.countdown").replace("%1", script.secondsLeft) }
                horizontalAlignment: Text.AlignHCenter
                color: Theme.goldLight
            }
        }
    }
}
