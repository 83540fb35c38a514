pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The popups of the items screen: a property's reroll, and where the crystals of the next rank-up
// drop. Each shows the piece it was opened for.
Node {
    id: sheet
    property ItemsPanel panel: null
    property var view: ({})
    readonly property string kind: view.popup || ""
    readonly property var reroll: view.reroll || ({})
    readonly property var crystals: view.crystals || ({})
    readonly property var piece: (kind === "reroll" ? reroll.item : crystals.item) || ({})
    readonly property var words: ["common", "uncommon", "rare", "supreme", "epic", "legendary"]
    active: kind.length > 0
    PopupCover {}

    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        id: itemFrame
        objectName: "ItemPopup"
        variant: "popup"
        width: 690
        readonly property int rollCount: (sheet.reroll.rolls || []).length
        readonly property real naturalHeight: sheet.kind === "reroll" ? 720 + 62 * rollCount : 780
        // On a short screen the frame takes the room there is at full size and the reroll's pool
        // scrolls; only a room shorter than `shortest` shrinks it whole into the safe area rather
        // than lose its foot. At full size it stands a little below the middle, for the ribbon.
        readonly property real shortest: 780
        height: Math.max(shortest, Math.min(naturalHeight, place.tallest))
        anchors.centerIn: parent
        PopupRoom {
            id: place
            screenHeight: sheet.height
            frameHeight: itemFrame.height
            fillsRoom: true
            preferredOffset: 40
        }
        scale: place.fit
        anchors.verticalCenterOffset: place.offset
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            title: sheet.kind === "crystals" ? "items.popup.crystals" : "items.popup.reroll"
        }
        CloseButton {
            objectName: "CloseItemPopup"
            x: parent.width - width + 18
            y: -30
            onClicked: sheet.panel.closePopup()
        }

        // The piece.
        Row {
            x: 40
            y: 60
            spacing: 20
            Item {
                width: 140
                height: 140
                Picture { anchors.fill: parent; art: "items/frame-unlocked.svg" }
                Picture { anchors.fill: parent; anchors.margins: 14; art: sheet.piece.art || "" }
            }
            Column {
                spacing: 6
                width: 460
                Label { width: parent.width; height: 50; content: sheet.piece.name || ""; title: true; outlined: true; font.pixelSize: Theme.rowTitle; color: Theme.rarity[sheet.piece.rarity || 0] }
                RuneStars { rarity: sheet.piece.rarity || 0; stars: sheet.piece.stars || 1; size: 28 }
                Label { width: parent.width; height: 32; literal: true; content: Localizer.tr("items.level").replace("{0}", sheet.piece.level || 0); color: Theme.steel; font.pixelSize: Theme.caption }
            }
        }

        // Reroll: the slot's property now, what to reroll, and what it may become.
        Column {
            id: rerollColumn
            visible: sheet.kind === "reroll"
            x: 36
            y: 222
            width: parent.width - 72
            spacing: 12
            Rectangle {
                width: parent.width
                height: 96
                radius: 12
                color: Theme.slateDark
                border.width: 3
                border.color: Theme.rarity[sheet.reroll.rarity || 0]
                Picture {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 40
                    height: 40
                    art: "runes/star-" + sheet.words[sheet.reroll.rarity || 0] + ".svg"
                }
                Label {
                    x: 64
                    width: parent.width - 64 - 16
                    height: parent.height
                    content: sheet.reroll.current || ""
                    font.pixelSize: Theme.caption + 2
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                Item {
                    width: 290
                    height: Theme.touchTarget
                    Button {
                        objectName: "ItemRerollRarity"
                        visible: sheet.reroll.rarityLocked !== true
                        anchors.fill: parent
                        variant: sheet.reroll.rerollRarity === true ? "action" : "secondary"
                        icon: sheet.reroll.rerollRarity === true ? "icons/star.svg" : "icons/star_empty.svg"
                        label: "items.reroll.rarity"
                        labelSize: Theme.caption
                        onClicked: sheet.panel.toggleReroll(true)
                    }
                    Row {
                        visible: sheet.reroll.rarityLocked === true
                        anchors.centerIn: parent
                        spacing: 8
                        Picture { width: 40; height: 40; art: "icons/lock.svg" }
                        Label { width: 220; height: 40; content: "items.reroll.rarity_top"; color: Theme.steel; font.pixelSize: Theme.caption }
                    }
                }
                Button {
                    objectName: "ItemRerollProperty"
                    width: 290
                    variant: sheet.reroll.rerollProperty === true ? "action" : "secondary"
                    icon: sheet.reroll.rerollProperty === true ? "icons/star.svg" : "icons/star_empty.svg"
                    label: "items.reroll.property"
                    labelSize: Theme.caption
                    onClicked: sheet.panel.toggleReroll(false)
                }
            }
            Label { width: parent.width; height: 36; content: "items.reroll.pool"; color: Theme.steel; font.pixelSize: Theme.caption }
            ScrollView {
                id: pool
                objectName: "ItemRerollPool"
                width: parent.width
                // All its rows, unless the room down to a gap above the confirm is shorter: then as
                // many whole rows as it holds, the rest scrolling, the thumb in sight.
                readonly property real room: rerollConfirm.y - 12 - freeLeft.height - rerollColumn.spacing - rerollColumn.y - y
                height: Math.max(0, rowPitch * Math.min(itemFrame.rollCount, Math.floor((room + spacing) / rowPitch)) - spacing)
                readonly property real rowHeight: 50
                readonly property real rowPitch: rowHeight + spacing
                clip: contentHeight > height
                thumbAtRest: true
                spacing: 12
                Repeater {
                    model: sheet.kind === "reroll" ? sheet.reroll.rolls : []
                    Rectangle {
                        id: roll
                        required property var modelData
                        width: parent ? parent.width : 0
                        height: pool.rowHeight
                        radius: 10
                        color: Theme.slateDark
                        Label { x: 18; width: parent.width - 36; height: parent.height; content: roll.modelData.text; font.pixelSize: Theme.caption }
                    }
                }
            }
            Label {
                id: freeLeft
                width: parent.width
                height: 40
                literal: true
                content: Localizer.tr("items.reroll.free_left").replace("{0}", sheet.reroll.freeRerolls || "0")
                horizontalAlignment: Text.AlignHCenter
                color: Theme.steel
                font.pixelSize: Theme.caption
            }
        }
        Item {
            id: rerollConfirm
            visible: sheet.kind === "reroll"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: 380
            height: Theme.touchTarget
            // Nothing chosen yet: the confirm rests.
            Button {
                visible: sheet.reroll.nothingChosen === true
                anchors.fill: parent
                label: "items.reroll.confirm"
                interactable: false
            }
            Button {
                objectName: "ConfirmItemRerollFree"
                visible: sheet.reroll.nothingChosen !== true && sheet.reroll.payWithFree === true
                anchors.fill: parent
                variant: "secondary"
                label: "items.reroll.confirm"
                priceIcon: "icons/rune.svg"
                price: sheet.reroll.freeCost || ""
                affordable: sheet.reroll.canPayFree === true
                interactable: sheet.reroll.canPayFree === true
                onClicked: sheet.panel.confirmReroll(false)
            }
            Button {
                objectName: "ConfirmItemRerollGems"
                visible: sheet.reroll.nothingChosen !== true && sheet.reroll.payWithFree !== true
                anchors.fill: parent
                label: "items.reroll.confirm"
                priceIcon: "icons/gem.svg"
                price: sheet.reroll.gemCost || ""
                affordable: sheet.reroll.canPayGems === true
                interactable: sheet.reroll.canPayGems === true
                onClicked: sheet.panel.confirmReroll(true)
            }
        }

        // Crystals: tap one to read where it drops.
        Column {
            visible: sheet.kind === "crystals"
            x: 36
            y: 230
            width: parent.width - 72
            spacing: 18
            Label { width: parent.width; height: 40; content: "items.crystals.text"; horizontalAlignment: Text.AlignHCenter; color: Theme.parchment }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: crystalRow.width + 40
                height: 130
                radius: 16
                color: Theme.slateDark
                border.width: 4
                border.color: Theme.rarity[sheet.crystals.rarity || 0]
                Row {
                    id: crystalRow
                    anchors.centerIn: parent
                    spacing: 18
                    Repeater {
                        model: sheet.kind === "crystals" ? sheet.crystals.crystals : []
                        Item {
                            id: crystal
                            required property var modelData
                            required property int index
                            objectName: "Crystal" + index
                            width: 104
                            height: 104
                            Rectangle {
                                anchors.fill: parent
                                radius: 52
                                color: crystal.modelData.selected ? Theme.slateLight : "transparent"
                                border.width: crystal.modelData.selected ? 4 : 0
                                border.color: Theme.gold
                            }
                            Picture {
                                anchors.fill: parent
                                anchors.margins: 12
                                art: crystal.modelData.art
                                tint: crystal.modelData.selected ? Theme.rarityTint[sheet.crystals.rarity || 0] : ""
                            }
                            Pressable {
                                anchors.fill: parent
                                onClicked: sheet.panel.selectCrystal(crystal.index)
                            }
                        }
                    }
                }
            }
            Repeater {
                model: [["items.crystals.band.low", sheet.crystals.low], ["items.crystals.band.medium", sheet.crystals.medium], ["items.crystals.band.high", sheet.crystals.high]]
                Rectangle {
                    id: band
                    required property var modelData
                    width: parent ? parent.width : 0
                    height: 72
                    radius: 12
                    color: Theme.slateDark
                    Label { x: 20; width: 200; height: parent.height; content: band.modelData[0]; color: Theme.steel; font.pixelSize: Theme.caption }
                    Label { x: 220; width: parent.width - 240; height: parent.height; literal: true; content: band.modelData[1] || "???"; font.pixelSize: Theme.caption + 2 }
                }
            }
        }
    }
}
