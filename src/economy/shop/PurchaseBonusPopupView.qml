import QtQuick
import Engine
import Brindlemark

// What the purchase bonus gives and which pack earns it.
Node {
    id: popup
    objectName: "PurchaseBonusPopup"
    property PacksPanelScript packs: null
    readonly property var bonus: packs ? packs.bonusPopup : ({})
    anchors.fill: parent
    active: false

    // A visible way out besides a tap beside it; it opens and closes without a sound of its own.
    BasePopup { closeButton: close; playSound: false }

    Frame {
        variant: "popup"
        width: 620
        height: 600
        anchors.centerIn: parent
        scale: popup.active ? 1 : 0.85
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            title: popup.bonus.title || "shop.bonus.card"
        }
        CloseButton {
            id: close
            objectName: "ClosePurchaseBonus"
            x: parent.width - width + 18
            y: -30
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 150; height: 150
            art: "shop/bonus-free.svg"
        }
        Label {
            x: 40; y: 226; width: parent.width - 80; height: 120
            content: {
                Localizer.revision
                return Localizer.tr(popup.bonus.text || "").replace("{PRICE}", "<color=#FFC75AFF>" + (popup.bonus.price || "") + "</color>")
                    .replace("{X}", "<color=#00E900FF>" + (popup.bonus.value || "") + "</color>")
            }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
        }
        Row {
            visible: popup.bonus.progress === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: 370
            spacing: 24
            Label { content: popup.bonus.old || ""; literal: true; title: true; color: Theme.stone; font.pixelSize: Theme.screenTitle; width: implicitWidth; height: 56 }
            Label { content: "→"; literal: true; title: true; color: Theme.goldLight; font.pixelSize: Theme.screenTitle; width: implicitWidth; height: 56 }
            Label { content: popup.bonus.value || ""; literal: true; title: true; color: Theme.green; outlined: true; font.pixelSize: Theme.screenTitle; width: implicitWidth; height: 56 }
        }
        Label {
            x: 40; y: parent.height - 110; width: parent.width - 80; height: 60
            content: "shop.bonus.how"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.goldLight
            font.pixelSize: Theme.caption
        }
    }
}
