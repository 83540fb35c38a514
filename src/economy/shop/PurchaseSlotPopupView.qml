import QtQuick
import Engine
import Brindlemark

// The slot purchase popup: the slot's picture, what it adds and its price.
Node {
    id: popup
    objectName: "PurchaseSlotPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    PurchaseSlotPopup {
        id: script
        purchaseButton: buy
        closeButton: frame.closeButton
    }
    // Nothing behind the popup takes a touch while it is up.
    Pressable { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.dim } }

    PopupFrame {
        id: frame
        popup: popup
        width: 620
        height: 640
        title: script.title
        closeName: "ClosePurchaseSlot"
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 170
            height: 170
            art: script.image
        }
        Label {
            x: 40; y: 240; width: parent.width - 80; height: 44
            content: script.bonus
            // A bonus is a figure with a word or two ("+1 CAST", "+5% loot while away"): the body
            // face, whose digits stand full height.
            font.weight: Font.Black
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.rowTitle
        }
        Frame {
            variant: "well"
            x: 40; y: 296; width: parent.width - 80; height: 180
            Label {
                anchors.fill: parent
                anchors.margins: 16
                content: script.description
                color: Theme.parchment
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Button {
            id: buy
            objectName: "PurchaseSlotBuy"
            ButtonWithSound {}
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 36
            width: 320
            height: 120
            label: "shop.slots.buy"
            priceIcon: "icons/gem.svg"
            price: String(script.price)
            affordable: script.affordable
        }
    }
}
