pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The packs tab: the gem packs with the purchase bonus, the monthly card and the bundle on offer.
Item {
    id: tab
    property PacksPanelScript script: null
    anchors.fill: parent
    onVisibleChanged: if (visible) tab.script.tabShown()

    Label {
        visible: !(tab.script?.ready ?? false)
        anchors.centerIn: parent
        width: parent.width - 80
        height: 80
        content: "shop.packs.waiting"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.parchment
    }

    ScrollView {
        id: scroll
        objectName: "PacksScroll"
        visible: tab.script?.ready ?? false
        anchors.fill: parent
        spacing: 18

        Item { width: 1; height: 4 }
        // The bundle on offer, with its time left.
        Repeater {
            model: tab.script?.bundles ?? []
            delegate: Pressable {
                id: bundleCard
                required property var modelData
                objectName: "BundleCard" + modelData.id
                anchors.horizontalCenter: parent.horizontalCenter
                width: tab.width - 16
                height: 260
                onClicked: tab.script.ShowBundlePopup(modelData.id, 0)
                BundleFace {
                    anchors.fill: parent
                    bundle: bundleCard.modelData
                    timeText: tab.script?.bundleTime ?? ""
                }
            }
        }
        // The monthly card: to buy, counting down to the next daily gems, or gems to collect.
        Pressable {
            id: monthly
            objectName: "MonthlyCard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 16
            // Tall enough for the title, two lines of text and the button, at a touch target's
            // height, inside the frame.
            height: 196
            onClicked: tab.script.tapMonthlyCard()
            Frame {
                anchors.fill: parent
                variant: "card"
                Picture {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 216
                    height: 130
                    art: tab.script?.monthlyState === 1 ? "shop/monthly-card-inactive.svg" : "shop/monthly-card-active.svg"
                }
                Column {
                    x: 244
                    y: 10
                    width: parent.width - 258
                    spacing: 2
                    Label {
                        width: parent.width
                        // Tall enough for the title's size, so that it does not shrink to fit.
                        height: 40
                        content: "shop.monthly.title"
                        title: true
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.rowTitle
                    }
                    Label {
                        width: parent.width
                        height: 46
                        content: {
                            Localizer.revision
                            if (tab.script?.monthlyState === 1) return Localizer.tr("shop.monthly.offer").replace("%1", tab.script?.dailyGems)
                            if (tab.script?.monthlyState === 0) return Localizer.tr("shop.monthly.next").replace("%1", tab.script?.monthlyTime)
                            return Localizer.tr("shop.monthly.ready").replace("%1", tab.script?.dailyGems)
                        }
                        color: Theme.bodyOnParchment
                        font.pixelSize: Theme.caption + 2
                    }
                    Button {
                        objectName: "MonthlyCardButton"
                        ButtonWithSound {}
                        visible: tab.script?.monthlyState !== 0
                        width: 260
                        height: Theme.touchTarget
                        // Green only for the day's gems to collect; the offer is one of the shop's many.
                        variant: tab.script?.monthlyState === 2 ? "action" : "secondary"
                        label: tab.script?.monthlyState === 2 ? "shop.monthly.collect" : "shop.monthly.see"
                        icon: tab.script?.monthlyState === 2 ? "icons/gem.svg" : ""
                        onClicked: tab.script.tapMonthlyCard()
                    }
                }
            }
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            spacing: 12
            rowSpacing: 22
            GemPackCard {
                pack: tab.script?.bonusCard ?? ({})
                objectName: "BonusCard"
                onBought: (id) => tab.script.buy(id)
            }
            Repeater {
                model: tab.script?.gemCards ?? []
                delegate: GemPackCard {
                    required property var modelData
                    objectName: "GemPack" + modelData.id
                    pack: modelData
                    onBought: (id) => tab.script.buy(id)
                }
            }
        }

        Item { width: 1; height: 20 }
    }
}
