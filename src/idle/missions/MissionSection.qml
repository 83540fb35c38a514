import QtQuick
import Engine

// One span of missions: its name and the time to its next missions, up to three cards, and a pip
// for each mission collected this period.
Column {
    id: root
    property var section: ({})
    property bool busy: false
    readonly property var cards: section.cards || []
    readonly property int collected: section.collected || 0
    signal collect(int id)
    spacing: 10

    Item {
        width: root.width
        height: 52
        Label {
            x: 8
            width: 300
            height: 52
            content: ["missions.daily", "missions.weekly", "missions.monthly"][root.section.span || 0]
            title: true
            color: Theme.gold
            font.pixelSize: Theme.rowTitle
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Picture { width: 32; height: 32; art: "icons/hourglass.svg" }
            Label {
                width: 150
                height: 32
                literal: true
                content: root.section.timer || ""
                color: Theme.parchment
                font.pixelSize: Theme.caption
                font.bold: true
            }
        }
    }
    MissionCard {
        id: card0
        width: root.width
        visible: root.cards.length > 0
        card: root.cards.length > 0 ? root.cards[0] : ({})
        busy: root.busy
        onCollect: root.collect(card0.card.id)
    }
    MissionCard {
        id: card1
        width: root.width
        visible: root.cards.length > 1
        card: root.cards.length > 1 ? root.cards[1] : ({})
        busy: root.busy
        onCollect: root.collect(card1.card.id)
    }
    MissionCard {
        id: card2
        width: root.width
        visible: root.cards.length > 2
        card: root.cards.length > 2 ? root.cards[2] : ({})
        busy: root.busy
        onCollect: root.collect(card2.card.id)
    }
    Label {
        visible: root.cards.length === 0
        width: root.width
        height: 60
        horizontalAlignment: Text.AlignHCenter
        content: "missions.all_done"
        color: Theme.parchment
        font.pixelSize: Theme.body
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        MissionPip { filled: root.collected > 0 }
        MissionPip { filled: root.collected > 1 }
        MissionPip { filled: root.collected > 2 }
        MissionPip { filled: root.collected > 3 }
        MissionPip { filled: root.collected > 4 }
        MissionPip { filled: root.collected > 5 }
    }
}
