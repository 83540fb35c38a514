import QtQuick
import Engine
import Brindlemark

// The rank-up payment: mana and relics, or the gems the service quotes for both. While the request
// is out both ways are shut; a failure opens them again.
Item {
    id: popup
    objectName: "HeroRankUpPopup"
    property HeroesSelectionScript roster: null
    readonly property var pay: roster ? roster.payment : ({})
    visible: pay.open === true
    PopupCover {}

    Pressable {
        objectName: "RankUpDim"
        anchors.fill: parent
        interactable: popup.pay.busy !== true
        onClicked: popup.roster.ClosePopup()
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        objectName: "RankUpPayment"
        variant: "popup"
        width: 620
        height: 560
        anchors.centerIn: parent
        Ribbon {
            objectName: "RankUpTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "heroes.rankup.title"
        }
        CloseButton {
            objectName: "CloseRankUp"
            x: parent.width - width + 18
            y: -30
            interactable: popup.pay.busy !== true
            onClicked: popup.roster.ClosePopup()
        }
        Column {
            x: 50
            y: 90
            width: parent.width - 100
            spacing: 26
            Frame {
                objectName: "RankUpPrices"
                variant: "well"
                width: parent.width
                height: 170
                Row {
                    anchors.centerIn: parent
                    spacing: 30
                    Row {
                        spacing: 8
                        Picture { width: 48; height: 48; art: "icons/mana.svg"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            content: popup.pay.mana || ""
                            width: 130
                            height: 56
                            literal: true
                            color: popup.pay.manaShort === true ? Theme.unaffordable : Theme.shine
                        }
                    }
                    Row {
                        spacing: 8
                        Picture { width: 48; height: 48; art: popup.pay.relicArt || "icons/relic.svg"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            content: popup.pay.relics || ""
                            width: 130
                            height: 56
                            literal: true
                            color: popup.pay.relicsShort === true ? Theme.unaffordable : Theme.shine
                        }
                    }
                }
            }
            Button {
                objectName: "PayWithResources"
                // The rank-up lesson's hand points down at it from the room above, off the other
                // way to pay and its word below.
                readonly property bool pointedFromAbove: true
                width: parent.width
                label: "heroes.pay.resources"
                interactable: popup.pay.busy !== true
                // Out of reach, it looks shut and still says why when tapped.
                locked: popup.pay.blocked === true
                onClicked: popup.roster.OnResourcesButtonClick()
            }
            Button {
                objectName: "PayWithGems"
                width: parent.width
                variant: "secondary"
                label: "heroes.pay.gems"
                // Out of reach the well shows the lock and the mana that opens it, not a price.
                priceIcon: popup.pay.gemsUnlock ? "icons/lock.svg" : "icons/gem.svg"
                price: popup.pay.gemsUnlock || popup.pay.gems || "…"
                priceOffered: !popup.pay.gemsUnlock
                affordable: popup.pay.gemsShort !== true
                interactable: popup.pay.busy !== true && (popup.pay.gemsReady === true || popup.pay.blocked === true)
                locked: popup.pay.blocked === true
                onClicked: popup.roster.OnGemsButtonClick()
            }
        }
    }
}
