import QtQuick
import Engine

// One mission: its goal, how far it has come, and its reward, collected with the button once the
// service has granted it.
Frame {
    id: card
    property var card: ({})
    property bool busy: false
    signal collect()
    variant: card.complete ? "parchment" : "card"
    height: 150

    Label {
        x: 24
        y: 14
        width: parent.width - 200
        height: 56
        literal: true
        content: card.card.text || ""
        color: Theme.bodyOnParchment
        font.pixelSize: Theme.body
        font.bold: true
    }
    ProgressBar {
        x: 24
        y: 84
        width: parent.width - 200
        height: 40
        fill: card.card.complete ? "green" : "gold"
        value: card.card.progress || 0
        text: card.card.progressText || ""
    }
    Picture {
        anchors.right: parent.right
        anchors.rightMargin: 60
        y: 16
        width: 64
        height: 64
        art: card.card.rewardArt || ""
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 66
        width: 130
        height: 28
        horizontalAlignment: Text.AlignRight
        literal: true
        content: card.card.amount || ""
        outlined: true
        color: Theme.shine
        font.pixelSize: Theme.caption
    }
    Button {
        objectName: "CollectMission" + (card.card.id === undefined ? "" : card.card.id)
        visible: card.card.ready === true
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 94
        width: 150
        height: 50
        label: "missions.collect"
        labelSize: Theme.caption
        interactable: !card.busy
        onClicked: card.collect()
    }
}
