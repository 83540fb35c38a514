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

    ShopPopup {
        id: script
        closeButton: close
    }

    Frame {
        variant: "popup"
        width: 720
        height: 1100
        anchors.centerIn: parent
        // On a short screen the popup shrinks whole to fit, its ribbon and close button included.
        readonly property real fit: Math.min(1, (popup.height - 40) / (height + 90))
        anchors.verticalCenterOffset: fit < 1 ? 20 : 0
        scale: (popup.active ? 1 : 0.85) * fit
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 420
            title: "shop.popup.title"
        }
        CloseButton {
            id: close
            objectName: "CloseShopPopup"
            x: parent.width - width + 18
            y: -30
        }
        Label {
            x: 40; y: 50; width: parent.width - 80; height: 70
            content: script.subtitle
            literal: true
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            columns: 3
            spacing: 12
            rowSpacing: 22
            GemPackCard {
                pack: script.bonusCard
                buttonName: "ShopPopupBuy6"
                onBought: (id) => script.purchaseGemPack(id)
            }
            Repeater {
                model: script.gemCards
                delegate: GemPackCard {
                    required property var modelData
                    pack: modelData
                    buttonName: "ShopPopupBuy" + modelData.id
                    onBought: (id) => script.purchaseGemPack(id)
                }
            }
        }
    }
}
