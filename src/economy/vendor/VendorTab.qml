pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The vendor tab: the two essentials, the vendor's deals, and the time until they are renewed.
Item {
    id: tab
    readonly property alias script: script
    anchors.fill: parent

    ChestsWindow {
        id: script
        liberatorCard: liberatorCard
        locksmithCard: locksmithCard
    }

    // An essential's card stands at its full height where the list has room for it and the row's
    // header, clear of the fade at the list's foot; on a shorter list (a 3:4 screen under a notch)
    // its picture gives way, so that the row, its prices with it, is still seen whole.
    readonly property int essentialsHeader: 40 + list.spacing
    readonly property int essentialFull: 420
    readonly property int essentialLeast: 340
    readonly property int essentialHeight: Math.max(essentialLeast,
        Math.min(essentialFull, list.height - essentialsHeader - list.edgeFade))

    component EssentialCardView: Pressable {
        id: card
        required property var model
        width: 330
        height: tab.essentialHeight
        Frame {
            anchors.fill: parent
            anchors.topMargin: card.down ? 6 : 0
            variant: "card"
            Picture {
                id: essentialArt
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                width: height
                height: 170 - (tab.essentialFull - card.height)
                art: card.model.art
            }
            Label {
                id: essentialTitle
                x: 14; y: essentialArt.y + essentialArt.height + 2; width: parent.width - 28; height: 40
                content: card.model.title
                title: true
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.rowTitle
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 14; y: essentialTitle.y + 40; width: parent.width - 28; height: 30
                content: { Localizer.revision; return Localizer.tr("essentials.level").replace("%1", card.model.level) }
                color: Theme.leather
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 18; y: essentialTitle.y + 72; width: parent.width - 36; height: 70
                content: card.model.description
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignHCenter
            }
            // The price, or the word that there is nothing left to buy.
            Frame {
                variant: !card.model.maxed && !card.model.affordable ? "unaffordableWell" : "well"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 76
                width: 200; height: 60
                Row {
                    visible: !card.model.maxed
                    anchors.centerIn: parent
                    spacing: 8
                    Picture { art: "icons/gem.svg"; width: 36; height: 36; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        content: card.model.price
                        literal: true
                        height: 40
                        width: Math.min(implicitWidth, 130)
                        color: card.model.affordable ? Theme.shine : Theme.unaffordable
                        font.pixelSize: Theme.price
                    }
                }
                Label {
                    visible: card.model.maxed
                    anchors.fill: parent
                    content: "essentials.maxed"
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    // One of the vendor's deals: a chest or a drop, its price, or the word that it is bought.
    component DealCardView: Pressable {
        id: deal
        required property var modelData
        property bool chest: false
        width: 212
        height: 316
        Frame {
            anchors.fill: parent
            anchors.topMargin: deal.down ? 6 : 0
            variant: "card"
            opacity: deal.modelData.bought ? 0.75 : 1
            Skin {
                // Its label takes touches, as every label does.
                enabled: true
                visible: deal.modelData.bonus
                anchors.horizontalCenter: parent.horizontalCenter
                y: -12
                width: 180
                height: 46
                art: "shop/Shop_Discount_Tag_Background_Horizontal.svg"
                naturalWidth: 240
                naturalHeight: 64
                slice: [0, 20, 0, 20]
                Label {
                    anchors.centerIn: parent
                    width: parent.width - 40
                    height: parent.height - 8
                    content: deal.modelData.bonusText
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
                y: 34
                width: deal.chest ? 150 : 110
                height: deal.chest ? 120 : 110
                art: deal.modelData.art
                tint: deal.modelData.tint ?? ""
            }
            // A chest's special drop, pinned to its corner above the rarity, whose longer words
            // reach out under it.
            Frame {
                visible: deal.chest && (deal.modelData.specialArt ?? "").length > 0
                objectName: deal.objectName + "Special"
                variant: "well"
                x: parent.width - width - 10
                y: rarity.y - height - 4
                width: 56; height: 56
                Picture { anchors.centerIn: parent; width: 40; height: 40; art: deal.modelData.specialArt ?? "" }
            }
            Label {
                id: rarity
                x: 10; y: 158; width: parent.width - 20; height: 30
                content: deal.modelData.rarity
                literal: true
                title: true
                color: Theme.leather
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 10; y: 186; width: parent.width - 20; height: 34
                content: deal.modelData.title
                literal: true
                title: true
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.body
                horizontalAlignment: Text.AlignHCenter
            }
            Label {
                x: 10; y: 218; width: parent.width - 20; height: 28
                content: deal.modelData.value ?? ""
                literal: true
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.caption
                horizontalAlignment: Text.AlignHCenter
            }
            // The price: red on a greyed well out of reach, green on a deal (the figure of a saving,
            // far from that red), or the word that it is bought.
            Frame {
                variant: !deal.modelData.bought && !deal.modelData.affordable ? "unaffordableWell" : "well"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 62
                width: 176; height: 52
                Row {
                    visible: !deal.modelData.bought
                    anchors.centerIn: parent
                    spacing: 6
                    Picture { art: "icons/gem.svg"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        content: String(deal.modelData.price)
                        literal: true
                        height: 36
                        width: Math.min(implicitWidth, 120)
                        color: !deal.modelData.affordable ? Theme.unaffordable : (deal.modelData.bonus ? Theme.green : Theme.shine)
                        font.pixelSize: Theme.price - 4
                    }
                }
                Label {
                    visible: deal.modelData.bought
                    anchors.fill: parent
                    content: "vendor.purchased"
                    color: Theme.gold
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    ScrollView {
        id: list
        anchors.fill: parent
        spacing: 14

        Label {
            width: parent.width
            height: 40
            content: "vendor.essentials"
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            EssentialCardView { id: liberatorCard; objectName: "LiberatorCard"; model: script.liberator }
            EssentialCardView { id: locksmithCard; objectName: "LocksmithCard"; model: script.locksmith }
        }
        Label {
            width: parent.width
            height: 40
            content: "vendor.deals"
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            objectName: "NewDealLabel"
            width: parent.width
            height: 34
            content: script.newDeal
            color: Theme.parchment
            horizontalAlignment: Text.AlignHCenter
        }
        Row {
            visible: script.chestCards.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Repeater {
                model: script.chestCards
                delegate: DealCardView {
                    chest: true
                    objectName: "VendorChest" + modelData.id
                    onClicked: script.BuyChest(modelData.id)
                }
            }
        }
        Grid {
            visible: script.dropCards.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            Repeater {
                model: script.dropCards
                delegate: DealCardView {
                    objectName: "VendorDrop" + modelData.id
                    onClicked: script.BuyDrop(modelData.id)
                }
            }
        }
        Item { width: 1; height: 20 }
        Label {
            visible: script.deals === 0
            width: parent.width
            height: 80
            content: "vendor.deals.empty"
            color: Theme.stone
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
