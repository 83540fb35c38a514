import QtQuick
import Engine
import Brindlemark

// The countdown of a running timed ad bonus: its picture in a round button, the time left, and a
// bar that empties. A tap shows the bonus.
Node {
    id: badge
    objectName: "AdBonusBadge"
    readonly property alias script: script
    width: 120
    height: 150
    active: false

    AdNotification {
        id: script
        button: tap
    }

    Pressable {
        id: tap
        objectName: "AdBonusButton"
        width: 120
        height: 120
        Picture {
            anchors.fill: parent
            art: tap.down ? "ui/round_button_pressed.svg" : "ui/round_button.svg"
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: tap.down ? 0 : -3
            width: 74; height: 74
            art: script.art
            SequentialAnimation on scale {
                loops: Animation.Infinite
                running: badge.active
                NumberAnimation { from: 1; to: 1.08; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1.08; to: 1; duration: 700; easing.type: Easing.InOutSine }
            }
        }
    }
    ProgressBar {
        x: 4
        y: 116
        width: 112
        height: 32
        value: script.progress
        fill: "green"
        text: script.timer
    }
}
