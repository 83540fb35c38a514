pragma ComponentBehavior: Bound
import QtQuick
import Engine

// One roster card: the hero's portrait in a frame coloured by its stars, with its star row. An empty
// slot shows its pair greyed behind a padlock, and glows when it can be bought now.
Pressable {
    id: card
    property var info: ({})
    // On a 3:4 screen the card stands square, its stars over the portrait's foot.
    property bool square: false
    readonly property bool empty: info.empty === true
    readonly property int stars: info.stars || 0

    width: 108
    height: square ? 108 : 150
    y: info.selected === true ? -10 : 0

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Theme.ink
        border.width: card.info.selected === true ? 6 : 4
        border.color: card.empty ? (card.info.purchasable === true ? Theme.gold : "#5A4A52")
                                 : Theme.rank[Math.min(card.stars, Theme.rank.length - 1)]
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 7
        art: card.info.art || ""
        grey: card.empty
        fillMode: Image.PreserveAspectCrop
    }
    Picture {
        visible: card.empty
        anchors.centerIn: parent
        // Clear of the plate at the foot, on a square card too.
        anchors.verticalCenterOffset: card.empty ? -18 : 0
        width: 52
        height: 52
        art: card.info.purchasable === true ? "icons/coin.svg" : "icons/lock.svg"
    }
    // What opens an empty slot: its price, red while it cannot be paid, or the stage it waits for.
    // A roster drawn smaller on a short screen draws these words larger, to stay readable.
    property real drawnScale: 1
    readonly property bool priced: (info.price || "").length > 0
    Rectangle {
        visible: card.empty && (card.priced || (card.info.unlock || "").length > 0)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width
        height: 38
        radius: 19
        color: Theme.night
        border.color: Theme.ink
        border.width: 2
        enabled: false
        Row {
            anchors.centerIn: parent
            spacing: 2
            Picture {
                art: card.priced ? "icons/coin.svg" : "icons/stages.svg"
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                readonly property int readable: Math.ceil(Theme.caption / card.drawnScale)
                content: card.info.price || card.info.unlock || ""
                literal: true
                font.pixelSize: Math.max(Theme.price, readable)
                minimumPixelSize: readable
                font.weight: Font.Black
                color: !card.priced || card.info.purchasable === true ? Theme.shine : Theme.unaffordable
                width: Math.min(implicitWidth, card.width - 32)
                height: 34
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    Row {
        visible: !card.empty
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: -4
        Repeater {
            model: 6
            Picture {
                required property int index
                width: 20
                height: 20
                art: index < card.stars ? "icons/star.svg" : "icons/star_empty.svg"
            }
        }
    }
}
