pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// Too little gold, mana, dust or relics: what is missing, what it costs in gems, and the button
// that buys it.
Node {
    id: popup
    objectName: "NotEnoughResourcesPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    NotEnoughResourcesPopup {
        id: script
        buyButton: buy
        closeButton: frame.closeButton
    }
    Pressable { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.dim } }

    PopupFrame {
        id: frame
        popup: popup
        width: 620
        height: 520
        title: "shop.exchange.title"
        closeName: "CloseNotEnoughResources"
        Label {
            x: 40; y: 50; width: parent.width - 80; height: 50
            content: script.subtitle
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.rowTitle
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            spacing: 30
            Repeater {
                model: script.items
                delegate: Frame {
                    id: item
                    required property var modelData
                    variant: "well"
                    width: 200
                    height: 170
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 100; height: 100; art: item.modelData.art }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 120; width: parent.width - 16; height: 40
                        content: item.modelData.amount
                        literal: true
                        title: true
                        outlined: true
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.counter
                    }
                }
            }
        }
        Button {
            id: buy
            objectName: "ExchangeBuy"
            ButtonWithSound {}
            interactable: script.buyable || script.locked
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 36
            width: 320
            height: 120
            label: "shop.slots.buy"
            priceIcon: "icons/gem.svg"
            price: script.priceText.length > 0 ? script.priceText : "…"
            affordable: !script.locked
        }
    }
}
