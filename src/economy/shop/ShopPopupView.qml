pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// Every gem pack in a popup, with how many gems the player lacks; the world map opens it.
Node {
    id: popup
    objectName: "ShopPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    ShopPopup {
        id: script
        closeButton: frame.closeButton
    }

    PopupFrame {
        id: frame
        popup: popup
        width: 720
        // On a short screen the frame takes the room there is and the packs scroll under the title.
        height: Math.max(frame.shortest, Math.min(frame.fullHeight, frame.roomHeight))
        readonly property real fullHeight: 1100
        readonly property real shortest: 700
        title: "shop.popup.title"
        ribbonWidth: 420
        closeName: "CloseShopPopup"
        fits: true
        fillsShortScreen: true
        // It speaks of the gems the player lacks: the gem counter stays in sight.
        clearsCounters: true
        leastHeight: frame.shortest
        // In a frame shorter than its full height the line under the title stands closer to it,
        // and the packs closer to the frame's foot, which leaves the packs' second row more of the
        // room: on a 3:4 screen its buttons stand above the fade at the list's foot.
        readonly property bool closer: height < fullHeight
        // Where the list is too short for the second row of full cards to show its price buttons
        // clear of the fade at its foot, the cards stand as much lower as that asks, within their
        // least height, so that on a 3:4 screen, under a notch too, every pack's button is in
        // sight and undimmed at rest.
        readonly property real cardsLowBy: {
            const buttonsFoot = 2 * bonusCard.fullHeight + packsGrid.rowSpacing - bonusCard.buttonInset
            const lacking = buttonsFoot + packs.edgeFade - packs.height
            return Math.max(0, Math.min(bonusCard.mostLowBy, Math.ceil(lacking / 2)))
        }
        Label {
            x: 40; y: frame.closer ? 38 : 50; width: parent.width - 80; height: frame.closer ? 50 : 70
            content: script.subtitle
            literal: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
        }
        ScrollView {
            id: packs
            objectName: "ShopPopupPacks"
            y: frame.closer ? 94 : 140
            width: parent.width
            height: parent.height - y - (frame.closer ? 34 : 40)
            clip: contentHeight > height
            // The thumb stays in sight while more lies below the fold.
            thumbAtRest: true
            Grid {
                id: packsGrid
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                spacing: 12
                rowSpacing: 22
                GemPackCard {
                    id: bonusCard
                    lowBy: frame.cardsLowBy
                    pack: script.bonusCard
                    buttonName: "ShopPopupBuy6"
                    onBought: (id) => script.purchaseGemPack(id)
                }
                Repeater {
                    model: script.gemCards
                    delegate: GemPackCard {
                        required property var modelData
                        lowBy: frame.cardsLowBy
                        pack: modelData
                        buttonName: "ShopPopupBuy" + modelData.id
                        onBought: (id) => script.purchaseGemPack(id)
                    }
                }
            }
        }
    }
}
