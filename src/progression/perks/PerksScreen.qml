pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The perks tab: the unspent points, one row to a node of the selected hero's tree (left and right
// perk, of which the hero may take one), and the actions on the selected perk.
Node {
    id: screen
    objectName: "PerksScreen"
    anchors.fill: parent

    PerksPanel { id: perks }
    readonly property alias panel: perks
    readonly property var chosen: perks.selected

    function refresh() { perks.UpdateList() }

    Row {
        id: header
        x: 10
        spacing: 10
        height: 52
        Picture { width: 44; height: 44; art: "icons/star.svg"; anchors.verticalCenter: parent.verticalCenter }
        Label { width: 220; height: 52; content: "perks.points"; color: Theme.steel }
        Label { objectName: "PerkPoints"; width: 120; height: 52; content: perks.perkPoints; literal: true; title: true }
    }

    ScrollView {
        id: list
        y: header.height + 6
        width: parent.width
        height: parent.height - y - actions.height - 10
        spacing: 8
        Repeater {
            model: perks.rows
            Frame {
                id: row
                required property int index
                required property var modelData
                variant: "well"
                width: list.width - 16
                height: 132
                Repeater {
                    model: row.modelData.sides
                    Pressable {
                        id: perk
                        required property int index
                        required property var modelData
                        objectName: "Perk" + row.index + (index === 0 ? "Left" : "Right")
                        x: index === 0 ? 20 : row.width - width - 20
                        y: 6
                        width: 120
                        height: 120
                        onClicked: perks.SelectPerk(row.index, perk.index)
                        Picture {
                            anchors.centerIn: parent
                            width: 84
                            height: 84
                            art: perk.modelData.icon
                            grey: perk.modelData.points === 0 && perk.modelData.frame !== "unlocked"
                        }
                        Picture {
                            anchors.fill: parent
                            art: "perks/frame-" + perk.modelData.frame + (perk.modelData.selected ? "-active" : "-inactive") + ".svg"
                        }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    width: row.width - 300
                    Label {
                        width: parent.width
                        height: 44
                        horizontalAlignment: Text.AlignHCenter
                        literal: true
                        content: row.modelData.sides[0].rank + "   ·   " + row.modelData.sides[1].rank
                    }
                    Label {
                        visible: row.modelData.locked
                        width: parent.width
                        height: 40
                        horizontalAlignment: Text.AlignHCenter
                        literal: true
                        content: row.modelData.level
                        color: Theme.parchment
                    }
                }
            }
        }
    }

    Frame {
        id: actions
        variant: "well"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 190
        Label {
            visible: screen.chosen.description === undefined
            anchors.fill: parent
            anchors.margins: 24
            horizontalAlignment: Text.AlignHCenter
            content: "perks.choose"
            color: Theme.parchment
        }
        Label {
            objectName: "PerkDescription"
            visible: screen.chosen.description !== undefined
            x: 20
            y: 10
            width: parent.width - 40
            height: 60
            horizontalAlignment: Text.AlignHCenter
            literal: true
            content: screen.chosen.description || ""
        }
        Row {
            visible: screen.chosen.canRankUp === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            spacing: 16
            Button {
                objectName: "PerkWithMana"
                width: 300
                label: "perks.rankup"
                priceIcon: "icons/mana.svg"
                price: screen.chosen.mana || ""
                locked: screen.chosen.manaLook !== true
                interactable: screen.chosen.busy !== true
                onClicked: perks.OnRankUpWithMana()
            }
            Button {
                objectName: "PerkWithGems"
                width: 300
                variant: "secondary"
                label: "perks.rankup"
                priceIcon: "icons/gem.svg"
                price: screen.chosen.gems || "-"
                locked: screen.chosen.gemsLook !== true
                interactable: screen.chosen.busy !== true
                onClicked: perks.OnRankUpWithGem()
            }
        }
        Button {
            objectName: "PerkReset"
            visible: screen.chosen.canReset === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: 360
            variant: "danger"
            label: "perks.reset"
            priceIcon: "icons/gem.svg"
            price: screen.chosen.reset || ""
            interactable: screen.chosen.busy !== true
            onClicked: perks.OnResetPerkPoints()
        }
        Label {
            visible: screen.chosen.maxed === true || screen.chosen.locked === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: 100
            width: parent.width - 40
            height: 50
            horizontalAlignment: Text.AlignHCenter
            content: screen.chosen.maxed === true ? "perks.maxed" : "perks.locked"
            color: Theme.parchment
        }
    }
}
