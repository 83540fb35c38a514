import QtQuick
import Engine

// One reward step of the tutorial's popup: the lesson's picture and name. A reached, unpaid step
// glows with its collect button; a paid one is ticked and greyed; the next one shows as coming.
Item {
    id: step
    property int index: 0
    property string icon: ""
    // 0 not yet reached, 1 paid, 2 reached and unpaid, 3 the next to come.
    property int stepState: 0
    property int pulse: 0
    property alias button: press
    // A short room draws the step shorter, its picture a little smaller.
    property bool shortRoom: false
    width: 176
    height: shortRoom ? 198 : 214

    readonly property bool due: stepState === 2
    readonly property bool coming: stepState === 3
    readonly property bool paid: stepState === 1

    onPulseChanged: call.restart()

    Pressable {
        id: press
        objectName: "TutorialReward" + step.index
        anchors.fill: parent

        Frame {
            id: card
            anchors.fill: parent
            variant: step.due ? "parchment" : "well"
            opacity: step.stepState === 0 ? 0.72 : 1
            transformOrigin: Item.Center
            Picture {
                width: step.shortRoom ? 84 : 92
                height: width
                anchors.horizontalCenter: parent.horizontalCenter
                y: step.shortRoom ? 14 : 18
                art: step.icon
                grey: step.paid || step.stepState === 0
                tint: step.paid && step.index === 4 ? "#145711ff" : ""
            }
            Label {
                x: 8
                y: step.shortRoom ? 102 : 114
                width: parent.width - 16
                height: 34
                content: "tutorial.rewards.step." + step.index
                font.pixelSize: Theme.caption
                color: step.due ? Theme.ink : Theme.shine
                horizontalAlignment: Text.AlignHCenter
            }
            Rectangle {
                visible: step.due || step.coming
                anchors.horizontalCenter: parent.horizontalCenter
                y: step.shortRoom ? 140 : 152
                width: parent.width - 24
                height: 44
                radius: 22
                color: step.due ? Theme.green : Theme.slateLight
                border.color: Theme.ink
                border.width: 3
                Label {
                    anchors.fill: parent
                    content: step.due ? "tutorial.rewards.collect" : "tutorial.rewards.next"
                    title: true
                    font.pixelSize: Theme.caption
                    color: step.due ? Theme.greenLabel : Theme.shine
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        Picture {
            visible: step.paid
            width: 64
            height: 64
            x: parent.width - 56
            y: -10
            art: "icons/star.svg"
        }
    }

    // The call of a step to collect: it swells and settles.
    SequentialAnimation {
        id: call
        NumberAnimation { target: card; property: "scale"; from: 1; to: 1.1; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: card; property: "scale"; from: 1.1; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}
