pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// Too few gems: two packs chosen for the missing amount, and the way to the shop.
Node {
    id: popup
    objectName: "NotEnoughGemsPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    NotEnoughGemsPopup {
        id: script
        closeButton: frame.closeButton
        shopButton: toShop
    }
    Pressable { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.dim } }

    PopupFrame {
        id: frame
        popup: popup
        width: 640
        height: 660
        title: "shop.no_gems.title"
        // Wide enough for the title at its full size in every language.
        ribbonWidth: 520
        closeName: "CloseNotEnoughGems"
        Label {
            x: 40; y: 50; width: parent.width - 80; height: 60
            content: { Localizer.revision; const gems = Math.max(0, script.amountOfGems); return Localizer.counted("shop.no_gems.missing", gems).replace("%1", gems) }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130
            spacing: 24
            Repeater {
                model: script.offers
                delegate: GemPackCard {
                    required property var modelData
                    pack: modelData
                    buttonName: "OfferBuy" + modelData.id
                    onBought: (id) => script.purchaseGemPack(id)
                }
            }
        }
        Button {
            id: toShop
            objectName: "GoToShop"
            ButtonWithSound {}
            variant: "secondary"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 36
            width: 340
            height: 100
            label: "shop.no_gems.to_shop"
            icon: "nav/shop.svg"
        }
    }
}
