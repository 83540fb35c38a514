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
    // On a short screen the rows, the points and the actions close up, so that two rows of the tree
    // show above the actions.
    property bool compact: false
    // In the shortest room (a 3:4 screen under a notch) the points stand in a strip over the tabs'
    // foot, as the skills' rank panel does, and the rows and the actions close up further, so that
    // two rows still show whole, clear of the list's fade.
    property bool tight: false
    readonly property real perkSize: tight ? Theme.touchTarget : compact ? 96 : 120
    readonly property real iconSize: perkSize * 0.7
    readonly property real rowHeight: perkSize + (tight ? 2 : 12)

    PerksPanel {
        id: perks
        iconSize: screen.iconSize
        frameSize: screen.perkSize
        dimmed: screen.dimmed
    }
    readonly property alias panel: perks
    readonly property var chosen: perks.selected
    // A perk neither chosen nor holding points is drawn dimmed.
    readonly property string dimmed: "#A6A6A6FF"
    // The button that paid for the last point, lit for a second.
    property string paidWith: ""

    Connections {
        target: perks
        function onUpgradeEffect(node: int, left: bool, gems: bool, maxed: bool) {
            screen.paidWith = gems ? "gems" : "mana"
            paidLight.restart()
        }
    }
    Timer { id: paidLight; interval: 1000; onTriggered: screen.paidWith = "" }

    function refresh() { perks.UpdateList() }

    Frame {
        visible: screen.tight
        variant: "well"
        width: parent.width
        height: header.height
    }
    Row {
        id: header
        x: 10
        spacing: 10
        height: screen.tight ? 44 : screen.compact ? 44 : 52
        Picture { width: 44; height: 44; art: "icons/star.svg"; anchors.verticalCenter: parent.verticalCenter }
        Label { width: 220; height: header.height; content: "perks.points"; color: Theme.steel }
        Label { objectName: "PerkPoints"; width: 120; height: header.height; content: perks.perkPoints; literal: true; title: true }
    }

    // The rows as the panel last gave them. The rows are made once for each node and refilled from
    // this, so that a tap on a perk does not make every row anew and a light that plays goes on.
    readonly property var rows: perks.rows

    ScrollView {
        id: list
        y: header.height + (screen.compact ? 2 : 6)
        width: parent.width
        height: parent.height - y - actions.height - (screen.tight ? 0 : screen.compact ? 4 : 10)
        spacing: screen.tight ? 4 : 8
        Repeater {
            model: screen.rows.length
            Item {
                id: row
                required property int index
                readonly property var modelData: screen.rows[index] || ({ sides: [{}, {}] })
                width: list.width - 16
                height: screen.rowHeight
                // A row is made when it comes in sight or is the next below it, and then kept:
                // the tree opens with the rows on show, and a drag brings the others as they come.
                // Counted from the index and the screen's sizes, which are settled, since the
                // column lays its rows out only later and the row's own height comes after this.
                readonly property bool near: index * (screen.rowHeight + list.spacing) < list.contentY + list.height + screen.rowHeight
                property bool built: false
                onNearChanged: if (near) built = true
                Component.onCompleted: if (near) built = true
                Repeater {
                    model: row.built ? 1 : 0
                    Frame {
                        objectName: "PerkRow" + row.index
                        variant: "well"
                        width: row.width
                        height: row.height
                        Repeater {
                            model: 2
                            Pressable {
                                id: perk
                                required property int index
                                readonly property var modelData: row.modelData.sides[index] || ({})
                                objectName: "Perk" + row.index + (index === 0 ? "Left" : "Right")
                                x: index === 0 ? 20 : row.width - width - 20
                                y: (row.height - height) / 2
                                width: screen.perkSize
                                height: screen.perkSize
                                onClicked: perks.SelectPerk(row.index, perk.index)
                                Picture {
                                    anchors.centerIn: parent
                                    width: screen.iconSize
                                    height: width
                                    art: perk.modelData.icon || ""
                                    grey: perk.modelData.points === 0 && perk.modelData.frame === "locked-level"
                                    tint: perk.modelData.lit ? "" : screen.dimmed
                                }
                                Picture {
                                    anchors.fill: parent
                                    art: perk.modelData.frame === undefined ? "" : "perks/frame-" + perk.modelData.frame + (perk.modelData.selected ? "-active" : "-inactive") + ".svg"
                                }
                                // The lights of a point going in and of a lock breaking, made when
                                // they first play.
                                Repeater {
                                    id: lights
                                    model: 0
                                    PerkLights {
                                        width: perk.width
                                        height: perk.height
                                        host: perk
                                    }
                                }
                                Connections {
                                    target: perks
                                    function onUpgradeEffect(node: int, left: bool, gems: bool, maxed: bool) {
                                        if (node !== row.index || left !== (perk.index === 0)) return
                                        lights.model = 1
                                        const light = lights.itemAt(0) as PerkLights
                                        light.upgrade(maxed)
                                    }
                                    function onChainBreak(node: int, left: bool) {
                                        if (node !== row.index || left !== (perk.index === 0)) return
                                        lights.model = 1
                                        const light = lights.itemAt(0) as PerkLights
                                        light.breakChain()
                                    }
                                }
                            }
                        }
                        // How far each perk has come: shown once it holds a point.
                        Repeater {
                            model: 2
                            ProgressBar {
                                id: progress
                                required property int index
                                readonly property var modelData: row.modelData.sides[index] || ({})
                                objectName: "PerkProgress" + row.index + (index === 0 ? "Left" : "Right")
                                visible: modelData.points > 0
                                x: index === 0 ? screen.perkSize + 30 : row.width - width - screen.perkSize - 30
                                y: (row.height - height) / 2
                                width: 170
                                height: 40
                                value: modelData.progress || 0
                                fill: modelData.maxed ? "green" : "gold"
                                text: modelData.rank || ""
                            }
                        }
                        Column {
                            anchors.centerIn: parent
                            width: row.width - 300
                            Label {
                                visible: row.modelData.locked === true
                                width: parent.width
                                height: 40
                                horizontalAlignment: Text.AlignHCenter
                                literal: true
                                content: row.modelData.level || ""
                                color: Theme.parchment
                            }
                        }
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
        height: screen.tight ? 138 : screen.compact ? 146 : 190
        // The row of buttons, under the perk's description.
        readonly property real buttonsAt: screen.tight ? 46 : screen.compact ? 50 : 80
        Label {
            objectName: "PerksChoose"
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
            y: screen.tight ? 4 : screen.compact ? 9 : 10
            width: parent.width - 40
            height: screen.tight ? 42 : screen.compact ? 40 : 60
            horizontalAlignment: Text.AlignHCenter
            literal: true
            content: screen.chosen.description || ""
        }
        Row {
            visible: screen.chosen.canRankUp === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: actions.buttonsAt
            spacing: 16
            Button {
                objectName: "PerkWithMana"
                width: 300
                height: screen.compact ? Theme.touchTarget : implicitHeight
                label: "perks.rankup"
                priceIcon: "icons/mana.svg"
                price: screen.chosen.mana || ""
                locked: screen.chosen.manaLook !== true
                interactable: screen.chosen.busy !== true
                onClicked: perks.OnRankUpWithMana()
                PaidGlow { shown: screen.paidWith === "mana" }
            }
            Button {
                objectName: "PerkWithGems"
                width: 300
                height: screen.compact ? Theme.touchTarget : implicitHeight
                variant: "secondary"
                label: "perks.rankup"
                // Out of the exchange's reach the well shows the lock and the mana still to collect;
                // a dash while a price in reach is still to come.
                priceIcon: screen.chosen.gemsUnlock ? "icons/lock.svg" : "icons/gem.svg"
                price: screen.chosen.gemsUnlock || screen.chosen.gems || "-"
                priceOffered: !screen.chosen.gemsUnlock && screen.chosen.gems !== undefined && screen.chosen.gems !== "-"
                locked: screen.chosen.gemsLook !== true
                interactable: screen.chosen.busy !== true
                onClicked: perks.OnRankUpWithGem()
                PaidGlow { shown: screen.paidWith === "gems" }
            }
        }
        Button {
            objectName: "PerkReset"
            visible: screen.chosen.canReset === true
            anchors.horizontalCenter: parent.horizontalCenter
            y: actions.buttonsAt
            width: 360
            height: screen.compact ? Theme.touchTarget : implicitHeight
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
            y: actions.buttonsAt + 20
            width: parent.width - 40
            height: 50
            horizontalAlignment: Text.AlignHCenter
            content: screen.chosen.maxed === true ? "perks.maxed" : "perks.locked"
            color: Theme.parchment
        }
    }

    // The light round the button that paid for a point.
    component PaidGlow: Rectangle {
        property bool shown: false
        anchors.fill: parent
        anchors.margins: -6
        radius: 18
        color: "transparent"
        border.width: 6
        border.color: "#7FD8FF"
        opacity: shown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
}
