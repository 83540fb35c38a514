import QtQuick
import Engine
import Brindlemark

// The monthly card's offer: gems at once and gems every day for a month.
ShopOfferPopup {
    id: popup
    objectName: "MonthlyCardPopup"
    readonly property var card: packs ? packs.monthlyPopup : ({})
    title: popup.card.title || "shop.monthly.title"
    closeName: "CloseMonthlyCard"
    frameWidth: 640
    frameHeight: 760

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: 300
        height: 180
        art: "shop/monthly-card-active.svg"
    }
    Label {
        x: 40; y: 240; width: parent.width - 80; height: 64
        content: { Localizer.revision; return Localizer.tr("shop.monthly.subtext").replace("%1", popup.card.gems || 0).replace("%2", popup.card.daily || 0) }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.parchment
    }
    Column {
        x: 60; y: 318; width: parent.width - 120
        spacing: 10
        Repeater {
            model: [["shop.monthly.instant", String(popup.card.gems || 0)], ["shop.monthly.daily", popup.card.dailyText || ""], ["shop.monthly.total", String(popup.card.total || 0)]]
            delegate: Frame {
                id: line
                required property var modelData
                variant: "well"
                width: parent.width
                height: 66
                Label { x: 20; y: 0; width: parent.width * 0.6; height: parent.height; content: line.modelData[0]; color: Theme.goldLight }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Picture { art: "icons/gem.svg"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
                    Label { content: line.modelData[1]; literal: true; color: Theme.gem; title: true; outlined: true; width: implicitWidth; height: 40 }
                }
            }
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 190
        width: original.implicitWidth
        height: 30
        Label { id: original; anchors.centerIn: parent; content: popup.card.original || ""; literal: true; color: Theme.stone; width: implicitWidth; height: 30 }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width + 8; x: -4; height: 3; color: Theme.red }
    }
    Button {
        objectName: "BuyMonthlyCard"
        ButtonWithSound {}
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 36
        width: 340
        height: 110
        label: popup.card.price || ""
        onClicked: if (popup.packs) popup.packs.purchaseMonthlyCard()
    }
}
