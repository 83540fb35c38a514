import QtQuick
import Engine
import Brindlemark

// A vendor's drop for gems: its picture, name, rarity and amount, and the buy button.
Node {
    id: popup
    objectName: "BuyDropPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    BuyDropPopup {
        id: script
        purchaseButton: buy
        closeButton: frame.closeButton
    }

    PopupFrame {
        id: frame
        popup: popup
        width: 560
        height: 640
        title: script.title
        ribbonWidth: 400
        closeName: "CloseBuyDropPopup"
        Label {
            x: 30; y: 56; width: parent.width - 60; height: 40
            content: script.rarity
            literal: true
            title: true
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
        }
        Frame {
            variant: "well"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            width: 240; height: 240
            Picture {
                anchors.centerIn: parent
                width: 180; height: 180
                art: script.art
                tint: script.tint
            }
        }
        Label {
            x: 30; y: 366; width: parent.width - 60; height: 60
            content: script.value
            literal: true
            title: true
            color: Theme.shine
            font.pixelSize: Theme.counter
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            id: buy
            objectName: "BuyDrop"
            ButtonWithSound {}
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 40
            width: 320
            height: 120
            label: "vendor.buy"
            priceIcon: "icons/gem.svg"
            price: script.price
            affordable: script.affordable
        }
    }
}
