pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The report of time away, over the waiting battle. Only its Collect button closes it.
Node {
    id: popup
    objectName: "WelcomeBackScreen"
    readonly property alias script: script
    anchors.fill: parent
    active: false

    WelcomeBackScreen { id: script }

    // The report stays until it is collected: a tap beside it does nothing.
    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    Frame {
        id: report
        variant: "popup"
        width: 710
        // As tall as its rows: the loot grid has one to three rows.
        height: charges.y + charges.height + 150
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: report.height
            fillsRoom: true
        }
        anchors.centerIn: parent
        anchors.verticalCenterOffset: place.offset
        scale: place.fit
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 480
            title: "welcome.title"
        }
        Label {
            x: 40
            y: 36
            width: parent.width - 80
            height: 44
            content: "welcome.subtitle"
            color: Theme.steel
            font.pixelSize: Theme.caption
        }
        Row {
            id: topCells
            x: 35
            y: 86
            spacing: 10
            WelcomeCell {
                objectName: "StageCell"
                wide: true
                width: 400
                height: 194
                record: script.stageCell
                onBonus: script.OnExtraBonusClick(0, 0)
            }
            WelcomeCell {
                objectName: "BossesCell"
                wide: false
                width: 230
                height: 194
                record: script.bossesCell
                onBonus: script.BuyBossSlot()
            }
        }
        Label {
            x: 40
            y: topCells.y + topCells.height + 10
            width: parent.width - 80
            height: 36
            content: "welcome.loot"
            title: true
            color: Theme.gold
            outlined: true
        }
        Grid {
            id: lootGrid
            objectName: "LootCells"
            x: 35
            y: topCells.y + topCells.height + 50
            columns: 3
            spacing: 10
            Repeater {
                model: script.lootCells
                WelcomeCell {
                    required property var modelData
                    required property int index
                    objectName: "LootCell" + index
                    width: 206
                    height: 194
                    record: modelData
                    onBonus: script.OnExtraBonusClick(index === 0 ? 2 : 1, index)
                    onUnlock: script.UnlockItem(index)
                    onLocked: script.ItemLocked(1, 0)
                }
            }
        }
        Label {
            id: chargesTitle
            x: 40
            y: lootGrid.y + lootGrid.height + 24
            width: parent.width - 80
            height: 36
            content: "welcome.charges"
            title: true
            color: Theme.gold
            outlined: true
        }
        Row {
            id: charges
            x: 35
            y: chargesTitle.y + 40
            spacing: 8
            Repeater {
                model: script.chargeCells
                WelcomeCell {
                    required property var modelData
                    required property int index
                    objectName: "ChargeCell" + index
                    width: 99
                    height: 194
                    record: modelData
                    onBonus: script.OnExtraBonusClick(3, index)
                    onLocked: script.ItemLocked(3, index)
                }
            }
        }
        Button {
            objectName: "CollectWelcomeBack"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            width: 360
            height: 100
            label: "welcome.collect"
            onClicked: script.CollectAll()
        }
    }
}
