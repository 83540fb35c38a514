pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The chest popup: the chest and its light, where it comes from, how long it takes, its gold and
// mana, what else it may hold, and either the start and gem buttons or the one purchase button.
Node {
    id: popup
    objectName: "ChestPopup"
    readonly property alias script: script
    anchors.fill: parent
    active: false
    PopupCover {}

    ChestPopup {
        id: script
        purchaseButton: buy
        unlockButton: start
        purchaseButtonUnlock: buyNow
        closeButton: body.closeButton
    }

    PopupFrame {
        id: body
        popup: popup
        width: 660
        height: content.height + frameAround
        title: script.title
        // Wide enough for a rare chest's title at its full size in every language.
        ribbonWidth: 520
        closeName: "CloseChestPopup"
        fits: true
        fillsShortScreen: true
        // Its price to open now is in gems: the gem counter stays in sight.
        clearsCounters: true
        // A short room (a 3:4 screen under its counters, or under a notch) draws the chest a little
        // smaller and closes up the rows rather than shrink whole: a vendor's chest, with its two
        // rows of sure loot, stands at full size in it too. So does a room too short for the popup
        // laid out in full (a vendor's chest on a tablet under a small notch), which would rise
        // over the counters.
        readonly property bool shortRoom: clearRoomHeight < Math.max(900, fullHeight)
        readonly property real fullSpacing: 12
        readonly property real fullHeight: frameAround + fullChest + fullChestRoom + fixedRowsAt(fullSpacing)
                                           + tilesHeightAt(false, fullSpacing)
        // A room shorter still (a 3:4 screen under a notch) draws the chest smaller again, as far as
        // its rows need and no smaller than `leastChest`, so that a vendor's chest keeps the
        // counters in sight there too while a waiting chest, with fewer rows, keeps its size.
        readonly property real leastChest: 100
        // Where even so the chest would stand smaller than a tile of what it may hold, the popup's
        // main picture (the vendor's chest, its sure loot in two rows, under a notch), its tiles
        // stand a little shorter and the chest takes the room they give.
        readonly property bool tightRoom: shortRoom && clearRoomHeight - frameAround - chestRoom - fixedRowsHeight
                                                       - tilesHeightAt(false, content.spacing) < possibleGrid.tileWidth
        readonly property real chestSize: shortRoom
                                          ? Math.max(leastChest, Math.min(mostChest, clearRoomHeight - frameAround
                                                                                - chestRoom - rowsHeight))
                                          : fullChest
        readonly property real fullChest: 200
        // A short room draws the chest at most this large; one short only of the popup laid out in
        // full (a tablet under a notch) lets it grow towards its full size in the room it leaves.
        readonly property real mostChest: clearRoomHeight < 900 ? 150 : fullChest
        // The frame around the column, and the room its chest takes beyond the chest itself.
        readonly property real frameAround: 232
        readonly property real fullChestRoom: 20
        readonly property real chestRoom: shortRoom ? 10 : fullChestRoom
        // The tiles' heights and the gap under them, full or tight, and those laid out.
        function tiles(tight: bool): var {
            return tight ? { sure: 74, may: 104, foot: 0 } : { sure: 86, may: 124, foot: 6 }
        }
        readonly property var laid: tiles(tightRoom)
        // The column's height but for its chest, which does not change with the chest's size: its
        // rows as laid out, the tiles counted apart so that the tight room can ask what they take
        // at full height. A column lays out only what is shown and has a size.
        readonly property real rowsHeight: fixedRowsHeight + tilesHeightAt(tightRoom, content.spacing)
        readonly property real fixedRowsHeight: fixedRowsAt(content.spacing)
        function fixedRowsAt(spacing: real): real {
            let total = 0
            const items = content.children
            for (let i = 0; i < items.length; ++i) {
                const item = items[i]
                if (item !== chestBox && item !== guaranteedGrid && item !== possibleGrid && item !== foot
                        && item.visible && item.width > 0 && item.height > 0)
                    total += item.height + spacing
            }
            return total
        }
        function gridHeight(grid: Grid, count: int, tile: real, spacing: real): real {
            const rows = Math.ceil(count / grid.columns)
            return rows > 0 ? rows * tile + (rows - 1) * grid.spacing + spacing : 0
        }
        // The tiles' rows, full or tight, in a column of that spacing.
        function tilesHeightAt(tight: bool, spacing: real): real {
            const heights = tiles(tight)
            return gridHeight(guaranteedGrid, script.guaranteed.length, heights.sure, spacing)
                    + gridHeight(possibleGrid, script.possible.length, heights.may, spacing)
                    + (heights.foot > 0 ? heights.foot + spacing : 0)
        }

        Column {
            id: content
            x: 40
            y: 56
            width: parent.width - 80
            spacing: body.shortRoom ? 8 : body.fullSpacing

            Item {
                id: chestBox
                width: parent.width
                height: body.chestSize + body.chestRoom
                Image {
                    anchors.centerIn: parent
                    width: body.chestSize + (body.shortRoom ? 40 : 50); height: width
                    source: script.rarity.length > 0 ? "image://art/chests/" + script.rarity + "-back.svg" : ""
                    sourceSize.width: width
                    sourceSize.height: width
                    NumberAnimation on rotation { from: 0; to: 360; duration: 16000; loops: Animation.Infinite; running: popup.active }
                }
                Picture {
                    objectName: "ChestArt"
                    anchors.centerIn: parent
                    width: body.chestSize; height: width
                    art: script.rarity.length > 0 ? "chests/" + script.rarity + "-closed.svg" : ""
                }
            }
            Label {
                objectName: "ChestFoundOn"
                width: parent.width
                height: 30
                content: { Localizer.revision; return Localizer.tr("chests.popup.stage").replace("%1", script.stage) }
                horizontalAlignment: Text.AlignHCenter
                color: Theme.parchment
            }
            Row {
                objectName: "ChestUnlockTime"
                visible: script.unlockTimeText.length > 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Picture { art: "icons/hourglass.svg"; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter }
                Label {
                    content: { Localizer.revision; return Localizer.tr("chests.popup.unlock_time").replace("%1", script.unlockTimeText) }
                    color: Theme.gold
                    width: Math.min(implicitWidth, 460)
                    height: 36
                }
            }
            Label {
                width: parent.width
                height: 31
                content: "chests.popup.guaranteed"
                color: Theme.goldLight
                title: true
                font.pixelSize: Theme.body
            }
            Grid {
                id: guaranteedGrid
                objectName: "ChestAlwaysInside"
                columns: 2
                spacing: possibleGrid.spacing
                readonly property real tileWidth: (content.width - spacing) / columns
                Repeater {
                    model: script.guaranteed
                    delegate: Frame {
                        id: guaranteedEntry
                        required property var modelData
                        required property int index
                        variant: "well"
                        width: guaranteedGrid.tileWidth
                        height: body.laid.sure
                        // A tap tells what the entry is, in the bubble above it.
                        Pressable {
                            objectName: "ChestAlwaysInside" + guaranteedEntry.index
                            anchors.fill: parent
                            onClicked: script.ClickLootItem(guaranteedEntry, Localizer.tr(guaranteedEntry.modelData.name).toUpperCase(),
                                                            Localizer.tr(guaranteedEntry.modelData.description))
                        }
                        Picture {
                            x: 10; y: (parent.height - height) / 2; width: body.tightRoom ? 56 : 64; height: width
                            art: guaranteedEntry.modelData.art
                        }
                        Label {
                            x: 84; y: body.tightRoom ? 4 : 8; width: parent.width - 94; height: 32
                            content: { Localizer.revision; return Localizer.tr(guaranteedEntry.modelData.name).toUpperCase() }
                            color: Theme.goldLight
                            font.pixelSize: Theme.caption
                        }
                        Label {
                            x: 84; y: body.tightRoom ? 34 : 40; width: parent.width - 94; height: 36
                            // A range of figures, or a loot's description in the player's language.
                            content: { Localizer.revision; return Localizer.tr(guaranteedEntry.modelData.description) }
                            literal: true
                            color: Theme.shine
                        }
                    }
                }
            }
            Label {
                visible: script.possible.length > 0
                width: parent.width
                height: 31
                content: "chests.popup.possible"
                color: Theme.goldLight
                title: true
                font.pixelSize: Theme.body
            }
            // The loot table gives a chest four kinds at most beside its gold and mana (dust, gems,
            // relics, a rune): four tiles to a row leave the longest word ("САМОЦВЕТЫ") room at
            // the size of a caption.
            Grid {
                id: possibleGrid
                objectName: "ChestMayHold"
                columns: 4
                spacing: 8
                readonly property real tileWidth: (content.width - spacing * (columns - 1)) / columns
                Repeater {
                    model: script.possible
                    delegate: Frame {
                        id: possibleEntry
                        required property var modelData
                        required property int index
                        variant: "well"
                        width: possibleGrid.tileWidth
                        height: body.laid.may
                        Pressable {
                            objectName: "ChestMayHold" + possibleEntry.index
                            anchors.fill: parent
                            onClicked: script.ClickLootItem(possibleEntry, Localizer.tr(possibleEntry.modelData.name).toUpperCase(),
                                                            Localizer.tr(possibleEntry.modelData.description))
                        }
                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: body.tightRoom ? 6 : 8; width: body.tightRoom ? 56 : 64; height: width
                            art: possibleEntry.modelData.art
                        }
                        Label {
                            x: 2; y: body.tightRoom ? 62 : 78; width: parent.width - 4; height: 38
                            content: { Localizer.revision; return Localizer.tr(possibleEntry.modelData.name).toUpperCase() }
                            color: Theme.shine
                            font.pixelSize: Theme.caption
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
            Label {
                visible: script.description.length > 0
                width: parent.width
                height: visible ? 40 : 0
                content: script.description
                color: Theme.parchment
            }
            Item { id: foot; width: 1; height: body.laid.foot }
        }

        // Buying the chest open: the one action, with its gem price.
        Button {
            id: buy
            objectName: "ChestBuyNow"
            visible: script.isBuy
            ButtonWithSound {}
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 36
            width: 320
            height: 120
            label: "chests.popup.open_now"
            priceIcon: "icons/gem.svg"
            price: script.priceText
            affordable: script.affordable
        }
        // A waiting chest: start its countdown (the main action), or pay to open it now.
        Row {
            visible: !script.isBuy
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 120 - 36
            spacing: 24
            Button {
                id: start
                objectName: "ChestStartUnlock"
                ButtonWithSound {}
                width: 270
                height: 120
                label: "chests.popup.start"
                icon: "icons/hourglass.svg"
            }
            Button {
                id: buyNow
                objectName: "ChestUnlockNow"
                ButtonWithSound {}
                variant: "secondary"
                width: 270
                height: 120
                label: "chests.popup.open_now"
                priceIcon: "icons/gem.svg"
                price: script.priceText
                affordable: script.affordable
            }
        }
    }
}
