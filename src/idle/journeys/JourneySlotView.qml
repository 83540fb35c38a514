import QtQuick
import Engine
import Brindlemark

// A journey in its slot: the heroes away, the time left, what it pays, and the button that speeds
// it up (free in its last half hour) or collects it. A short journey shows here what it paid.
Node {
    id: view
    property string description: ""
    property string time: ""
    property bool finished: false
    property string price: ""
    property bool affordable: true
    property var rewards: []
    property var seats: []
    property bool waiting: false
    // Laid closer for the guide's words below it, on a screen with no room for them under the hand
    // on its button: its rows nearer one another and its foot higher, its top where it stands.
    property bool closer: false
    PopupCover {}

    Pressable {
        objectName: "SlotViewDim"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        objectName: "SlotViewCard"
        variant: "popup"
        readonly property real fullHeight: 640
        width: parent.width - 40
        height: view.closer ? 560 : fullHeight
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - fullHeight) / 2

        Ribbon {
            objectName: "SlotViewRibbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 420
            title: view.finished ? "journeys.view.done" : "journeys.view.away"
        }
        CloseButton {
            objectName: "SlotViewClose"
            x: parent.width - width + 18
            y: -30
        }
        Label {
            objectName: "SlotViewDescription"
            x: 40
            y: view.closer ? 50 : 70
            width: parent.width - 80
            height: view.closer ? 54 : 60
            literal: true
            content: view.description
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            font.pixelSize: Theme.rowTitle
            // A bonus with its figure ("Arthur deals ×1.02 damage"): the body face's full-height digits.
            font.weight: Font.Black
        }
        Row {
            objectName: "SlotViewSeats"
            anchors.horizontalCenter: parent.horizontalCenter
            y: view.closer ? 116 : 146
            spacing: 12
            Repeater {
                model: view.seats
                Picture {
                    id: portrait
                    required property var modelData
                    width: 96
                    height: 114
                    art: portrait.modelData
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: view.closer ? 240 : 276
            width: parent.width - 80
            height: view.closer ? 44 : 48
            horizontalAlignment: Text.AlignHCenter
            literal: !view.finished
            content: view.time
            color: view.finished ? Theme.green : Theme.shine
            font.pixelSize: Theme.rowTitle
            font.bold: true
        }
        Frame {
            objectName: "SlotViewRewards"
            variant: "well"
            x: 40
            y: view.closer ? 290 : 336
            width: parent.width - 80
            height: view.closer ? 136 : 150
            Row {
                anchors.centerIn: parent
                spacing: 14
                Repeater {
                    model: view.rewards
                    Item {
                        id: paid
                        required property var modelData
                        width: 88
                        height: 110
                        Picture { width: 88; height: 88; art: paid.modelData.art }
                        Label {
                            y: 84
                            width: parent.width
                            height: 26
                            horizontalAlignment: Text.AlignHCenter
                            literal: true
                            content: paid.modelData.amount
                            outlined: true
                            color: Theme.shine
                            font.pixelSize: Theme.caption
                        }
                    }
                }
            }
            Label {
                anchors.centerIn: parent
                visible: view.rewards.length === 0
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                content: "journeys.view.surprise"
                color: Theme.parchment
                font.pixelSize: Theme.body
            }
        }
        Button {
            objectName: "SlotViewAction"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - (view.closer ? 24 : 36)
            width: 340
            height: 88
            variant: view.finished || view.price === "" ? "action" : "secondary"
            label: view.finished ? "journeys.collect" : view.price === "" ? "journeys.free" : "journeys.speed_up"
            priceIcon: view.finished || view.price === "" ? "" : "icons/gem.svg"
            price: view.finished ? "" : view.price
            affordable: view.affordable
            interactable: !view.waiting
        }
    }
}
