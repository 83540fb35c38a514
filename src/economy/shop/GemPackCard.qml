pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// One gem pack: its banner, picture and name, the gems it holds (the old amount struck through
// when the pack holds more than before) and the buy button with its price (the old price struck
// through above it for a discount). The purchase bonus card uses the same face, with the icon of
// what it gives.
Frame {
    id: card
    property var pack: ({})
    property string buttonName: "BuyPack" + pack.id
    // A purchase bonus names what it gives; a pack holds gems.
    readonly property var kinds: ({
            gold: {icon: "icons/coin.svg", tint: Theme.gold},
            mana: {icon: "icons/mana.svg", tint: Theme.mana},
            chest: {icon: "icons/chest.svg", tint: Theme.gold}
        })
    readonly property var kind: kinds[pack.kind] ?? {icon: "icons/gem.svg", tint: Theme.gem}
    readonly property string icon: kind.icon
    readonly property color tint: kind.tint
    signal bought(int id)
    variant: "card"
    width: 212
    // A card stands lower by `lowBy` where a list is short of room, its picture so much smaller,
    // its texts and price button the same size: at most `mostLowBy`, which leaves its old price
    // just above its button. The picture first gives up `pictureRise` of its top margin.
    property real lowBy: 0
    readonly property real fullHeight: 350
    readonly property real mostLowBy: 42
    readonly property real pictureRise: Math.min(4, lowBy)
    height: fullHeight - lowBy
    readonly property real pictureTop: 26 - pictureRise
    readonly property real pictureHeight: fullPicture.height - lowBy + pictureRise
    readonly property size fullPicture: Qt.size(130, 102)
    // The name overlaps the picture's foot a little, where its art leaves room.
    readonly property real nameTop: pictureTop + pictureHeight - 4
    // The price button stands this far above the card's foot.
    readonly property real buttonInset: 10
    // Room for a name of two lines ("Мешочек самоцветов"); one line stands in its middle.
    readonly property real nameHeight: 64

    Skin {
        // Its label takes touches, as every label does.
        enabled: true
        visible: card.pack.bannerArt !== undefined && card.pack.bannerArt.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        width: 196
        height: 46
        art: card.pack.bannerArt || ""
        naturalWidth: 240
        naturalHeight: 64
        slice: [0, 20, 0, 20]
        Label {
            anchors.centerIn: parent
            width: parent.width - 44
            height: parent.height - 8
            content: card.pack.banner || ""
            literal: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 20
            font.weight: Font.Black
            color: Theme.shine
            outlined: true
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.pictureTop
        width: Math.round(card.pictureHeight * card.fullPicture.width / card.fullPicture.height)
        height: card.pictureHeight
        art: card.pack.image || ""
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.nameTop
        width: parent.width - 24
        height: card.nameHeight
        content: card.pack.title || ""
        horizontalAlignment: Text.AlignHCenter
        color: Theme.bodyOnParchment
        title: true
        font.pixelSize: Theme.body
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.nameTop + card.nameHeight - 2
        height: 40
        spacing: 6
        Picture { art: card.icon; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
        Item {
            visible: (card.pack.oldAmount || "").length > 0
            width: visible ? oldAmount.implicitWidth : 0
            height: 40
            Label {
                id: oldAmount
                anchors.verticalCenter: parent.verticalCenter
                content: card.pack.oldAmount || ""
                literal: true
                color: Theme.stone
                font.pixelSize: Theme.counter - 4
                width: implicitWidth
                height: 36
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width + 4
                x: -2
                height: 3
                color: Theme.red
                rotation: -8
            }
        }
        Label {
            content: (card.pack.regularAmount || "").length > 0 ? card.pack.regularAmount : (card.pack.newAmount || card.pack.amount || "")
            literal: true
            color: card.tint
            outlined: true
            title: true
            font.pixelSize: Theme.counter + 2
            width: implicitWidth
            height: 40
        }
    }
    Item {
        visible: card.pack.discount === true
        anchors.horizontalCenter: parent.horizontalCenter
        // Clear of the button's top, which stands 98 above the card's foot.
        y: card.nameTop + card.nameHeight + 36
        width: oldPrice.implicitWidth
        height: 24
        Label {
            id: oldPrice
            anchors.centerIn: parent
            content: card.pack.oldPrice || ""
            literal: true
            color: Theme.leather
            font.pixelSize: Theme.caption
            width: implicitWidth
            height: 24
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width + 6
            x: -3
            height: 2
            color: Theme.red
        }
    }
    Button {
        objectName: card.buttonName
        ButtonWithSound {}
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - card.buttonInset
        width: parent.width - 24
        height: Theme.touchTarget
        // The shop sells many things at once: a price is a secondary button, and green is kept for
        // the purchase bonus that waits to be claimed, and for the pack a shortage's popup puts
        // first.
        variant: card.pack.ready === true || card.pack.main === true ? "action" : "secondary"
        label: card.pack.discount === true ? card.pack.newPrice : (card.pack.regularPrice || card.pack.price || "")
        onClicked: card.bought(card.pack.id)
    }
}
