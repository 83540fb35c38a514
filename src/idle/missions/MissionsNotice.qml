import QtQuick
import Engine
import Brindlemark

// The missions notice on the battle screen: the mission that has come furthest and its bar, or
// "Completed!" with a star once it is done. A tap opens the missions.
Node {
    id: root
    property RewardsTabScript rewardsTabScript: null
    width: 330
    height: 96

    MissionsNotification {
        id: script
        rewardsTabScript: root.rewardsTabScript
    }

    Pressable {
        id: notice
        objectName: "MissionsNotice"
        anchors.fill: parent
        visible: script.shown
        onClicked: script.OnClick()

        Frame {
            anchors.fill: parent
            variant: "well"
            scale: notice.down ? 0.97 : 1
            Picture {
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                art: script.art
            }
            Label {
                objectName: "MissionsNoticeText"
                x: 80
                y: 6
                width: parent.width - 90 - (done.visible ? 40 : 0)
                height: 44
                content: script.text
                literal: !script.complete
                horizontalAlignment: Text.AlignLeft
                color: script.complete ? Theme.gold : Theme.shine
                font.pixelSize: Theme.caption
            }
            Picture {
                id: done
                visible: script.complete
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 8
                width: 36
                height: 36
                art: "icons/star.svg"
            }
            ProgressBar {
                x: 80
                y: 54
                width: parent.width - 92
                height: 28
                fill: script.complete ? "green" : "gold"
                value: script.ratio
            }
        }
    }
}
