pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The items of the selected hero: six pieces to choose from, the chosen piece with its stars, level
// and the crystals of its next rank-up, its six property tabs, and the one action it offers now.
Node {
    id: screen
    objectName: "ItemsScreen"
    anchors.fill: parent
    readonly property var view: panel.view
    readonly property var item: view.current || ({})
    readonly property var property: view.property || ({})

    ItemsPanel { id: panel }

    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night }
    }

    ScreenFrame {
        id: frame
        // A short screen lays the chosen piece, the slots and the action closer, the art a little
        // smaller, and only a shorter one than that draws the whole screen smaller. Below a phone's
        // notch, its close button clear of it; above its gesture bar, the action clear of that.
        host: screen
        topEdge: 40 + Display.safeTop
        bottomEdge: Display.safeBottom
        tallest: 1040
        shortest: 860
        title: "items.title"
        // On a screen taller than the design's the room gained is shared out: the chosen piece, its
        // slots and its action each stand a share lower, so that the foot keeps the margin it has
        // there rather than lie empty.
        readonly property real designHeight: 1294
        readonly property real gap: Math.max(0, height - designHeight) / 3
        // The frame runs the window's width: the cross stands inside its edge, in line with the top
        // bar's buttons.
        CloseButton {
            objectName: "ItemsBack"
            x: parent.width - width - 18
            y: -26
            onClicked: screen.active = false
        }
        Label {
            x: 40
            y: frame.closer(58, 48)
            width: 400
            height: 44
            content: screen.view.hero || ""
            literal: true
            title: true
            outlined: true
            font.pixelSize: Theme.rowTitle
        }

        // The six pieces.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.closer(112, 100)
            spacing: 10
            Repeater {
                model: screen.view.buttons || []
                Item {
                    id: piece
                    required property var modelData
                    required property int index
                    objectName: "Item" + index
                    width: 104
                    height: 136
                    Picture {
                        width: 104
                        height: 104
                        art: piece.modelData.locked ? "items/frame-locked.svg" : "items/frame-unlocked.svg"
                    }
                    Picture {
                        x: 12
                        y: 12
                        width: 80
                        height: 80
                        art: piece.modelData.art
                        grey: piece.modelData.locked
                        opacity: piece.modelData.locked ? 0.6 : 1
                    }
                    Picture {
                        visible: piece.modelData.locked && !piece.modelData.selected
                        x: 64
                        y: 64
                        width: 38
                        height: 38
                        art: "icons/lock.svg"
                    }
                    Rectangle {
                        visible: piece.modelData.selected
                        anchors.fill: parent
                        anchors.bottomMargin: 32
                        color: "transparent"
                        radius: 14
                        border.width: 4
                        border.color: Theme.gold
                    }
                    Label {
                        visible: piece.modelData.selected && !piece.modelData.locked
                        // Only the chosen piece says its level: it may reach into the gaps beside it.
                        x: -14
                        y: 106
                        width: parent.width + 28
                        height: 28
                        literal: true
                        content: Localizer.tr("items.level").replace("{0}", piece.modelData.level)
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.steel
                        font.pixelSize: Theme.caption
                    }
                    Pressable {
                        anchors.fill: parent
                        interactable: !piece.modelData.selected
                        onClicked: panel.selectItem(piece.index)
                    }
                }
            }
        }

        // The chosen piece.
        Frame {
            id: details
            variant: "well"
            x: 30
            y: frame.closer(262, 238) + frame.gap
            width: parent.width - 60
            height: frame.closer(300, 230)
            Picture {
                id: bigFrame
                x: 22
                y: frame.closer(30, 17)
                width: frame.closer(220, 196)
                height: width
                art: screen.item.locked ? "items/frame-locked.svg" : "items/frame-unlocked.svg"
            }
            Picture {
                width: frame.closer(176, 156)
                height: width
                x: bigFrame.x + (bigFrame.width - width) / 2
                y: bigFrame.y + (bigFrame.height - height) / 2
                art: screen.item.art || ""
                grey: screen.item.locked === true
            }
            Column {
                x: bigFrame.x + bigFrame.width + 24
                y: frame.closer(22, 8)
                width: parent.width - x - 20
                spacing: frame.closer(8, 4)
                Label {
                    objectName: "ItemName"
                    width: parent.width
                    height: 52
                    content: screen.item.name || ""
                    title: true
                    outlined: true
                    font.pixelSize: Theme.rowTitle
                    color: Theme.rarity[screen.item.rarity || 0]
                }
                RuneStars {
                    visible: screen.item.locked !== true
                    rarity: screen.item.rarity || 0
                    stars: screen.item.stars || 1
                    size: 30
                }
                Label {
                    objectName: "ItemLevel"
                    visible: screen.item.locked !== true
                    width: parent.width
                    height: 32
                    literal: true
                    content: Localizer.tr("items.level").replace("{0}", screen.item.level || 0)
                    color: Theme.steel
                    font.pixelSize: Theme.caption
                }
                Label {
                    visible: (screen.item.crystals || []).length > 0
                    width: parent.width
                    height: 30
                    content: "items.crystals.next"
                    color: Theme.steel
                    font.pixelSize: Theme.caption
                }
                Row {
                    spacing: 14
                    height: 56
                    Repeater {
                        model: screen.item.crystals || []
                        Row {
                            id: cost
                            required property var modelData
                            spacing: 4
                            height: 56
                            Picture {
                                width: 44
                                height: 44
                                anchors.verticalCenter: parent.verticalCenter
                                art: cost.modelData.art
                                tint: Theme.rarityTint[cost.modelData.rarity]
                            }
                            Label {
                                width: implicitWidth
                                height: 56
                                content: cost.modelData.text
                                font.pixelSize: Theme.caption
                            }
                        }
                    }
                }
            }
            IconButton {
                objectName: "CrystalsLocation"
                visible: screen.item.crystalsButtonVisible === true
                interactable: screen.item.crystalsButtonActive === true
                x: parent.width - width - 14
                y: parent.height - height - 14
                icon: "icons/question.svg"
                onClicked: panel.openCrystals()
            }
        }

        // The six property slots.
        Row {
            id: tabRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.closer(576, 474) + 2 * frame.gap
            spacing: 8
            Repeater {
                model: screen.view.tabs || []
                Item {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "PropertyTab" + index
                    width: 100
                    height: Theme.touchTarget
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: tab.modelData.open ? Theme.slateLight : Theme.slateDark
                        border.width: 3
                        border.color: tab.modelData.open ? Theme.gold : Theme.ink
                    }
                    Label {
                        objectName: "tabNumber"
                        anchors.fill: parent
                        literal: true
                        content: String(tab.index + 1)
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.counter
                        outlined: true
                        color: tab.modelData.color
                    }
                    Pressable {
                        anchors.fill: parent
                        interactable: tab.modelData.enabled && !tab.modelData.open
                        onClicked: panel.selectTab(tab.index)
                    }
                }
            }
        }

        // What the chosen slot holds.
        Frame {
            id: slotArea
            variant: "well"
            x: 30
            y: frame.closer(676, 566) + 2 * frame.gap
            width: parent.width - 60
            height: frame.closer(220, 170)
            Label {
                objectName: "PropertyText"
                visible: screen.property.mode === "active"
                x: 30
                y: frame.closer(20, 10)
                width: parent.width - 60
                height: frame.closer(96, 66)
                content: screen.property.text || ""
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.body + 2
            }
            Button {
                objectName: "RerollItemProperty"
                visible: screen.property.mode === "active"
                anchors.horizontalCenter: parent.horizontalCenter
                y: frame.closer(124, 76)
                width: 300
                variant: "secondary"
                label: "items.reroll"
                onClicked: panel.openReroll()
            }
            Label {
                visible: screen.property.mode === "itemLocked"
                anchors.centerIn: parent
                width: parent.width - 60
                height: 120
                literal: true
                content: Localizer.tr("items.locked.text").replace("{0}", screen.property.unlockLevel || 0)
                horizontalAlignment: Text.AlignHCenter
                color: Theme.parchment
            }
            Label {
                visible: screen.property.mode === "locked"
                anchors.centerIn: parent
                width: parent.width - 60
                height: 120
                literal: true
                content: Localizer.tr("items.property.locked").replace("{0}", screen.property.stars || 0)
                horizontalAlignment: Text.AlignHCenter
                color: Theme.steel
            }
            Label {
                visible: screen.property.mode === "gems"
                x: 30
                y: frame.closer(20, 10)
                width: parent.width - 60
                height: frame.closer(80, 60)
                content: "items.property.activate.text"
                horizontalAlignment: Text.AlignHCenter
                color: Theme.parchment
            }
            Button {
                objectName: "ActivateProperty"
                visible: screen.property.mode === "gems"
                anchors.horizontalCenter: parent.horizontalCenter
                y: frame.closer(110, 76)
                width: 320
                label: "items.property.activate"
                priceIcon: "icons/gem.svg"
                price: screen.property.cost || ""
                affordable: screen.property.affordable === true
                interactable: screen.property.affordable === true
                onClicked: panel.activateProperty()
            }
        }

        // The one action of the chosen piece, kept a margin above the frame's foot.
        Item {
            x: 30
            y: frame.closer(916, 738) + 3 * frame.gap
            width: parent.width - 60
            height: frame.closer(104, 96)
            Button {
                objectName: "UpgradeItem"
                visible: screen.item.mode === "upgrade"
                anchors.centerIn: parent
                width: 380
                label: "items.upgrade"
                priceIcon: "icons/mana.svg"
                price: screen.item.upgradeCost || ""
                affordable: screen.item.canUpgrade === true
                interactable: screen.item.canUpgrade === true
                ButtonWithSound {}
                onClicked: panel.upgrade()
            }
            Row {
                visible: screen.item.mode === "rankup"
                anchors.centerIn: parent
                spacing: 20
                Button {
                    objectName: "RankUpItem"
                    width: 330
                    label: "items.rankup"
                    priceIcon: "icons/coin.svg"
                    price: screen.item.rankUpCost || ""
                    affordable: screen.item.canRankUp === true
                    interactable: screen.item.canRankUp === true
                    ButtonWithSound {}
                    onClicked: panel.rankUp(false)
                }
                Button {
                    objectName: "RankUpItemGems"
                    width: 300
                    variant: "secondary"
                    label: "items.rankup"
                    priceIcon: "icons/gem.svg"
                    price: screen.item.rankUpGemCost || ""
                    affordable: screen.item.canRankUpGem === true
                    interactable: screen.item.canRankUpGem === true
                    ButtonWithSound {}
                    onClicked: panel.rankUp(true)
                }
            }
            Frame {
                visible: screen.item.mode === "maxed"
                anchors.centerIn: parent
                variant: "card"
                width: 380
                height: Theme.touchTarget + 12
                Label { anchors.centerIn: parent; width: parent.width - 20; height: 50; content: "items.maxed"; horizontalAlignment: Text.AlignHCenter; color: Theme.bodyOnParchment }
            }
            Button {
                objectName: "UnlockItem"
                visible: screen.item.mode === "unlock"
                anchors.centerIn: parent
                width: 380
                label: "items.unlock"
                priceIcon: "icons/gem.svg"
                price: screen.item.unlockCost || ""
                affordable: screen.item.canUnlock === true
                interactable: screen.item.canUnlock === true
                ButtonWithSound {}
                onClicked: panel.unlock()
            }
        }
    }

    ItemPopups {
        anchors.fill: parent
        panel: panel
        view: screen.view
    }
}
