import QtQuick
import Engine
import Brindlemark

// What the purchase bonus gives and which pack earns it.
ShopOfferPopup {
    id: popup
    objectName: "PurchaseBonusPopup"
    readonly property var bonus: packs ? packs.bonusPopup : ({})
    title: popup.bonus.title || "shop.bonus.card"
    closeName: "ClosePurchaseBonus"
    frameWidth: 620
    frameHeight: 600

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
