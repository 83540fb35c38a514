import QtQuick
import Engine

// One mission: its span's picture, its goal, how far it has come, and its reward, collected with the
// button once the service has granted it.
Frame {
    id: root
    property var card: ({})
    property bool busy: false
    signal collect()
    variant: root.card.complete ? "parchment" : "card"
    height: 150

    Picture {
        x: 16
        y: 14
        width: 52
        height: 52
        art: root.card.spanArt || ""
    }
    Label {
        x: 78
        y: 14
        width: parent.width - 254
        height: 56
        literal: true
        content: root.card.text || ""
        color: Theme.bodyOnParchment
        font.pixelSize: Theme.body
        font.bold: true
    }
    ProgressBar {
        x: 24
        y: 84
        width: parent.width - 200
        height: 40
        fill: root.card.complete ? "green" : "gold"
        value: root.card.progress || 0
        text: root.card.progressText || ""
    }
    Picture {
        anchors.right: parent.right
        anchors.rightMargin: 60
        y: 16
        width: 64
        height: 64
        art: root.card.rewardArt || ""
        tint: root.card.rewardTint || ""
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 66
        width: 130
        height: 28
        horizontalAlignment: Text.AlignRight
        literal: true
        content: root.card.amount || ""
        outlined: true
        color: Theme.shine
        font.pixelSize: Theme.caption
    }
    // A reward that waits to be collected is marked on its card.
    Badge {
        objectName: "MissionReady" + (root.card.id === undefined ? "" : root.card.id)
        visible: root.card.ready === true
        x: parent.width - width * 0.8
        y: -height * 0.2
        z: 10
        count: "!"
    }
    Button {
        objectName: "CollectMission" + (root.card.id === undefined ? "" : root.card.id)
        visible: root.card.ready === true
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 94
        width: 150
        height: 50
        label: "missions.collect"
        labelSize: Theme.caption
        interactable: !root.busy
        onClicked: root.collect()
    }
}
