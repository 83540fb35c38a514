import QtQuick
import Engine

// A journey on offer, folded: its bonus, fee and time. A tap unfolds it.
Pressable {
    id: entry
    property string description: ""
    property string cost: ""
    property bool affordable: true
    property string time: ""
    property bool instant: false
    width: parent ? parent.width : 600
    height: 112

    Frame {
        anchors.fill: parent
        variant: "card"
        Label {
            x: 24
            y: 10
            width: parent.width - 48
            height: 46
            literal: true
            content: entry.description
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.body
            font.bold: true
        }
        Row {
            x: 24
            y: 60
            spacing: 10
            Picture { width: 34; height: 34; art: "icons/coin.svg" }
            Label {
                width: 150
                height: 34
                literal: true
                content: entry.cost
                color: entry.affordable ? Theme.bodyOnParchment : Theme.redDark
                font.pixelSize: Theme.body
            }
            Picture { width: 34; height: 34; art: "icons/hourglass.svg" }
            Label {
                width: 170
                height: 34
                literal: !entry.instant
                content: entry.time
                color: entry.instant ? Theme.goodOnParchment : Theme.bodyOnParchment
                font.pixelSize: Theme.body
                font.bold: entry.instant
            }
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 60
            width: 170
            height: 34
            horizontalAlignment: Text.AlignRight
            content: "journeys.details"
            color: Theme.noteOnParchment
            font.pixelSize: Theme.caption
        }
    }
}
