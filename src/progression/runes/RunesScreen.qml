pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The runes screen of the selected hero: six slots, the chosen rune's properties and actions, the
// hero's rune power and the inventory of the chosen slot type, which scrolls sideways.
Node {
    id: screen
    objectName: "RunesScreen"
    anchors.fill: parent
    readonly property var view: panel.view
    readonly property alias panel: panel
    readonly property var selected: view.selected
    // A short screen (a wide phone) tightens the bag and the actions to leave the rows room.
    readonly property bool compact: height < 1000
    // Shorter still (under a notch), the actions stand beside the bag, which shows fewer cards, and
    // the slots close up under the title: the chosen rune's rows keep room for its name and two
    // rows with their identify buttons. The bag keeps to the left, under the first slots: only a
    // level drag scrolls it, so that a card dragged to a slot beyond it lifts, and the runes lesson
    // draws its rune straight up to slot 1.
    // The switch lies a little below `shortest`, where the rows have begun to scroll shorter: a 3:4
    // screen leaves the frame only a pixel over `shortest`, and keeps the ordinary layout, which
    // reads well there, should a bar above or below it grow a few pixels.
    readonly property real besideMargin: 20
    readonly property bool beside: frame.height < frame.shortest - besideMargin
    // A rune popup is up: the screen's back arrow and close cross give way to the popup's cross.
    readonly property bool popupShown: (view.popup || "").length > 0

    RunesPanel { id: panel }

    // Where a lifted rune came down: a slot of its type, or the inventory.
    function dropAt(id, point) {
        for (let i = 0; i < slotRow.children.length; ++i) {
            const slot = slotRow.children[i]
            if (slot.slotNumber === undefined) continue
            const p = slot.mapFromItem(screen, point.x, point.y)
            if (p.x >= 0 && p.y >= 0 && p.x <= slot.width && p.y <= slot.height) {
                panel.dropOnSlot(id, slot.slotNumber)
                return
            }
        }
        // Beside the actions the bag's band takes a worn rune off across the whole foot, so that one
        // dragged straight down from a slot over the actions still comes off.
        const q = inventoryWell.mapFromItem(screen, point.x, point.y)
        const bandWidth = screen.beside ? frame.width - 2 * inventoryWell.x : inventoryWell.width
        if (q.x >= 0 && q.y >= 0 && q.x <= bandWidth && q.y <= inventoryWell.height)
            panel.dropOnInventory(id)
    }

    ScreenFrame {
        id: frame
        // A short screen lays the slots and the rune's rows a little closer, the rows scrolling; a
        // shorter one (under a notch) sets the actions beside the bag, and only a shorter one than
        // `smallest` draws the whole screen smaller.
        host: screen
        tallest: 870
        shortest: 720
        smallest: 600
        title: "runes.title"

        Row {
            x: 40
            y: screen.beside ? 46 : frame.closer(62, 54)
            spacing: 12
            height: 44
            Label { content: screen.view.hero || ""; literal: true; height: 44; width: 300; title: true; font.pixelSize: Theme.rowTitle; outlined: true }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: screen.beside ? 46 : frame.closer(62, 54)
            height: 44
            spacing: 8
            Picture { art: "icons/rune.svg"; width: 44; height: 44 }
            Label { content: "runes.power"; height: 44; width: 120; color: Theme.steel; horizontalAlignment: Text.AlignRight }
            Label { objectName: "RunePower"; literal: true; content: screen.view.power || ""; height: 44; width: 90; font.pixelSize: Theme.counter; outlined: true }
        }

        // The six slots.
        Row {
            id: slotRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: screen.beside ? 94 : frame.closer(116, 102)
            spacing: 8
            // By count, so that a new view refills the slots and cards rather than making them
            // anew: a rune lifted under the finger stays lifted while the view follows it.
            Repeater {
                model: (screen.view.slots || []).length
                onItemAdded: (index, item) => {
                    item.card.dragLayer = screen
                    item.chosen.connect(panel.selectSlot)
                    item.card.dropped.connect(screen.dropAt)
                    item.card.tapped.connect(panel.tapRune)
                    item.card.liftedUp.connect(panel.liftRune)
                    item.card.landed.connect(panel.landRune)
                }
                Item {
                    id: slotItem
                    property alias card: wornCard
                    signal chosen(int slot)
                    required property int index
                    readonly property var modelData: screen.view.slots[index]
                    readonly property int slotNumber: modelData.slot
                    objectName: "RuneSlot" + modelData.slot
                    width: 104
                    height: 120
                    // A slot's own pictures are drawn only while it shows them.
                    Picture {
                        visible: !slotItem.modelData.rune
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 100
                        height: 100
                        art: visible ? "runes/slot-empty.svg" : ""
                    }
                    Picture {
                        visible: !slotItem.modelData.rune && slotItem.modelData.chosen
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 100
                        height: 100
                        art: visible ? "runes/frame-selected.svg" : ""
                    }
                    Label {
                        visible: !slotItem.modelData.rune
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 100
                        width: 60
                        height: 24
                        literal: true
                        content: String(slotItem.modelData.slot)
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.steel
                        font.pixelSize: Theme.caption
                    }
                    Pressable {
                        anchors.fill: parent
                        visible: !slotItem.modelData.rune
                        onClicked: slotItem.chosen(slotItem.modelData.slot)
                    }
                    // Where the chosen rune from the bag would go, over the rune it would replace.
                    Picture {
                        visible: !!slotItem.modelData.rune && slotItem.modelData.chosen && !slotItem.modelData.rune.selected
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: -4
                        z: 2
                        width: 100
                        height: 100
                        art: visible ? "runes/frame-selected.svg" : ""
                    }
                    RuneCard {
                        id: wornCard
                        objectName: slotItem.modelData.rune ? "Worn" + slotItem.modelData.slot : ""
                        visible: !!slotItem.modelData.rune
                        // Sized by bindings, not anchors, which the card would take only once its
                        // pictures had been drawn at its own first size.
                        width: slotItem.width
                        height: slotItem.height
                        rune: slotItem.modelData.rune || ({})
                    }
                }
            }
        }

        // The chosen rune, or what an empty slot takes.
        Frame {
            id: details
            objectName: "RuneDetails"
            variant: "well"
            x: 30
            y: screen.beside ? 218 : frame.closer(252, 228)
            width: parent.width - 60
            // What is left between the slots and the actions (or the bag, with the actions beside
            // it); the rows scroll on a short screen.
            height: Math.max(0, (screen.beside ? inventoryWell.y - 4 : actionRow.y - frame.closer(12, 6)) - y)

            Label {
                id: emptySlotWords
                visible: !screen.selected
                anchors.centerIn: parent
                width: parent.width - 80
                height: 160
                content: "runes.empty_slot"
                horizontalAlignment: Text.AlignHCenter
                color: Theme.parchment
                font.pixelSize: Theme.body + 2
            }
            // Those words' lines with a little room round them, which the runes lesson keeps its
            // guide and his speech off.
            Item {
                objectName: "RuneEmptySlotWords"
                readonly property real room: 16
                visible: emptySlotWords.visible
                anchors.centerIn: emptySlotWords
                width: emptySlotWords.paintedWidth + 2 * room
                height: emptySlotWords.paintedHeight + 2 * room
            }
            // The rows keep a thumb in sight when they do not all show, so that a row cut at the
            // edge says that the rest is a drag away.
            ScrollView {
                id: detailsScroll
                visible: !!screen.selected
                // The view reaches a little into the right margin, its thumb beside the rows rather
                // than over them.
                readonly property real gutter: 14
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20 - gutter
                anchors.topMargin: screen.beside ? 8 : frame.closer(16, 10)
                anchors.bottomMargin: screen.beside ? 6 : frame.closer(12, 8)
                thumbAtRest: true
            Column {
                id: detailsColumn
                width: detailsScroll.width - detailsScroll.gutter
                spacing: frame.closer(8, 6)
                Row {
                    spacing: 14
                    height: frame.closer(56, 44)
                    Label { objectName: "RuneName"; content: screen.selected ? screen.selected.name : ""; literal: true; width: 330; height: parent.height; title: true; font.pixelSize: Theme.rowTitle; color: screen.selected ? Theme.rarity[screen.selected.rarity] : Theme.shine; outlined: true }
                    RuneStars { anchors.verticalCenter: parent.verticalCenter; rarity: screen.selected ? screen.selected.rarity : 0; stars: screen.selected ? screen.selected.stars : 1; size: 26 }
                }
                Row {
                    visible: !screen.compact
                    width: parent.width
                    height: visible ? 32 : 0
                    Label {
                        objectName: "RuneLevel"
                        width: parent.width / 2
                        height: 32
                        content: screen.selected ? Localizer.tr("runes.level").replace("{0}", screen.selected.level) : ""
                        literal: true
                        color: screen.selected ? Theme.rarity[screen.selected.rarity] : Theme.shine
                        font.pixelSize: Theme.caption
                    }
                    Label {
                        objectName: "RuneWorn"
                        width: parent.width / 2
                        height: 32
                        content: screen.selected ? screen.selected.stateText : ""
                        literal: true
                        horizontalAlignment: Text.AlignRight
                        color: screen.selected && screen.selected.equipped ? Theme.gold : Theme.steel
                        font.pixelSize: Theme.caption
                    }
                }
                Repeater {
                    model: screen.selected ? screen.selected.rows : []
                    RunePropertyRow {
                        id: propertyRow
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        // A row with an identify button holds it at the size of a touch target.
                        height: canIdentify ? Theme.touchTarget + 6 : 50
                        property: propertyRow.modelData
                        position: propertyRow.index
                        onIdentify: (i) => panel.openIdentify(i)
                    }
                }
            }
            }
        }

        // What the last upgrade roll gave, for a moment.
        Picture {
            // Its label takes touches, as every label does.
            enabled: true
            objectName: "UpgradeBanner"
            visible: (screen.view.banner || "") !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: 200
            z: 5
            width: 540
            height: 108
            art: "runes/banner-" + (screen.view.banner === "failed" ? "failed" : "success") + ".svg"
            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 4
                width: parent.width * 0.6
                height: parent.height * 0.5
                content: screen.view.banner === "failed" ? "runes.failed" : "runes.success"
                horizontalAlignment: Text.AlignHCenter
                title: true
                outlined: true
                color: Theme.shine
                font.pixelSize: Theme.rowTitle
            }
        }

        // The actions of the chosen rune.
        Row {
            id: actionRow
            visible: !!screen.selected
            // Beside the bag the same anchors move it to the right of the band, its middle level
            // with the bag's.
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: screen.beside ? parent.width / 2 - 30 - width / 2 : 0
            anchors.bottom: inventoryWell.top
            anchors.bottomMargin: screen.beside ? -(inventoryWell.height + height) / 2
                                                : screen.compact ? frame.closer(10, 6) : 16
            spacing: screen.beside ? 12 : 16
            // Beside the bag the two share the room by their words: the German "NEU WÜRFELN" is
            // the longest of them.
            readonly property real mainWidth: screen.beside ? 195 : 300
            readonly property real rerollWidth: screen.beside ? 200 : 260
            Button {
                objectName: "UpgradeRune"
                visible: !!screen.selected && screen.selected.mode === "upgrade"
                width: actionRow.mainWidth
                height: screen.compact ? 88 : implicitHeight
                label: "runes.upgrade"
                priceIcon: "icons/coin.svg"
                price: screen.selected ? screen.selected.upgradeCost : ""
                interactable: !screen.view.busy
                enabled: !screen.view.lifting
                ButtonWithSound {}
                onClicked: panel.upgrade()
            }
            Button {
                objectName: "RankUpRune"
                visible: !!screen.selected && screen.selected.mode === "rankup"
                width: actionRow.mainWidth
                height: screen.compact ? 88 : implicitHeight
                label: "runes.rankup"
                priceIcon: "icons/mana.svg"
                price: screen.selected ? screen.selected.rankUpCost : ""
                interactable: !screen.view.busy
                enabled: !screen.view.lifting
                ButtonWithSound {}
                onClicked: panel.openRankUp()
            }
            Frame {
                visible: !!screen.selected && screen.selected.mode === "maxed"
                variant: "card"
                width: actionRow.mainWidth
                height: Theme.touchTarget + 12
                Label { anchors.centerIn: parent; width: parent.width - 20; height: 50; content: "runes.maxed"; horizontalAlignment: Text.AlignHCenter; color: Theme.bodyOnParchment }
            }
            Button {
                objectName: "RerollRune"
                width: actionRow.rerollWidth
                height: screen.compact ? 88 : implicitHeight
                variant: "secondary"
                label: "runes.reroll"
                interactable: !screen.view.busy
                enabled: !screen.view.lifting
                ButtonWithSound {}
                onClicked: panel.openReroll()
            }
        }

        // The unworn runes of the chosen slot type.
        Frame {
            id: inventoryWell
            objectName: "RuneInventory"
            variant: "well"
            x: 30
            anchors.bottom: parent.bottom
            anchors.bottomMargin: screen.compact ? frame.closer(16, 12) : 24
            // Beside the actions: two cards.
            width: screen.beside ? parent.width - 60 - actionRow.mainWidth - actionRow.rerollWidth - 2 * actionRow.spacing : parent.width - 60
            height: screen.beside ? 130 : screen.compact ? 140 : 176
            Label {
                objectName: "RuneBagEmpty"
                visible: (screen.view.inventory || []).length === 0
                // The guide's speech may stand over a side of the empty bag: the note keeps to the
                // rest of it, as tall as the bag lets it.
                property real speechOverLeft: 0
                property real speechOverTop: 0
                property real speechOverRight: 0
                property real speechOverBottom: 0
                readonly property real margin: screen.beside ? 10 : 30
                readonly property bool shared: speechOverLeft + speechOverTop + speechOverRight + speechOverBottom > 0
                readonly property real tall: screen.beside || shared ? parent.height - 16 : 100
                x: margin + speechOverLeft
                y: (parent.height - tall) / 2 + speechOverTop
                width: parent.width - 2 * margin - speechOverLeft - speechOverRight
                height: tall - speechOverTop - speechOverBottom
                content: "runes.inventory_empty"
                horizontalAlignment: Text.AlignHCenter
                color: Theme.steel
            }
            // Only the cards in sight (and a few beside them) exist: a bag of hundreds of runes
            // opens as quickly as a small one.
            ListView {
                id: inventoryList
                anchors.fill: parent
                anchors.margins: screen.beside ? 8 : 12
                clip: true
                orientation: ListView.Horizontal
                // As many whole cards as the bag holds, spread across it: at rest at either end
                // the bag shows no sliver of a card (a letter of its level at the edge). Between,
                // its edges fade. A bag with fewer runes than that keeps them side by side.
                readonly property real cardWidth: screen.compact ? 100 : 132
                readonly property real leastSpacing: 10
                readonly property int wholeCards: Math.max(1, Math.floor((width + leastSpacing) / (cardWidth + leastSpacing)))
                spacing: wholeCards > 1 && count > wholeCards ? (width - wholeCards * cardWidth) / (wholeCards - 1)
                                                              : leastSpacing
                boundsBehavior: Flickable.StopAtBounds
                // A card in a narrow bag scrolls it under the finger, which may take it well out of
                // the bag's sight: the cards a screen's width beside it stay made, so that the one
                // held lives until it is let go.
                Binding on cacheBuffer { when: screen.beside; value: Math.max(0, screen.width) }
                // The card a finger holds, while it does.
                property RuneCard heldCard: null
                // The bag takes a drag that starts on a card only while it is level, as the card
                // judges it. The finger may go either way until it is as far off as the bag starts to
                // scroll at; the bag asks again at every move, so a finger that turns level before
                // the card has lifted its rune may still scroll it.
                containmentMask: QtObject {
                    // Untyped, as the hints' type is not known to the tools.
                    readonly property var hints: Qt.styleHints
                    function contains(point: point): bool {
                        if (point.x < 0 || point.y < 0 || point.x > inventoryList.width || point.y > inventoryList.height)
                            return false
                        const card = inventoryList.heldCard
                        if (!card)
                            return true
                        const from = card.mapToItem(inventoryList, card.heldAt.x, card.heldAt.y)
                        const dx = point.x - from.x
                        const dy = point.y - from.y
                        const reach = hints.startDragDistance
                        return dx * dx + dy * dy <= reach * reach || card.level(dx, dy)
                    }
                }
                // By count, so that a new view refills the cards rather than making them anew.
                model: (screen.view.inventory || []).length
                // A new count lays the list out anew; it comes back to where the player had scrolled.
                property int firstShown: 0
                function noteFirstShown() { firstShown = Math.max(0, indexAt(contentX + 1, height / 2)) }
                onMovementEnded: noteFirstShown()
                onCountChanged: if (count > 0) positionViewAtIndex(Math.min(firstShown, count - 1), ListView.Beginning)
                delegate: RuneCard {
                    id: listed
                    required property int index
                    readonly property var modelData: screen.view.inventory[index]
                    objectName: "InventoryRune" + listed.index
                    inBag: true
                    narrowBag: screen.beside
                    bag: inventoryList
                    owner: panel
                    dragLayer: screen
                    width: inventoryList.cardWidth
                    height: screen.compact ? 114 : 150
                    rune: listed.modelData || ({})
                    onDropped: (id, at) => screen.dropAt(id, at)
                    onTapped: (id) => panel.tapRune(id)
                    onLiftedUp: (id) => panel.liftRune(id)
                    onLanded: panel.landRune()
                    onScrolled: inventoryList.noteFirstShown()
                    onHeldChanged: {
                        if (held)
                            inventoryList.heldCard = listed
                        else if (inventoryList.heldCard === listed)
                            inventoryList.heldCard = null
                    }
                }
            }
            // An edge of the bag that cuts a card, between two rests, fades into the well, so that
            // the card melts away there rather than leaving a sliver: strips of the well's own
            // face, each less clear than the one outside it (the software renderer draws no masks).
            Repeater {
                model: 2
                Item {
                    id: fade
                    required property int index
                    readonly property bool atRight: index === 1
                    readonly property real reach: 28
                    // The well's face darkens to this at its foot.
                    readonly property color wellFoot: "#0C1222"
                    // How far into a card's stride the edge lies: within the card's own width it
                    // cuts that card.
                    readonly property real stride: inventoryList.cardWidth + inventoryList.spacing
                    readonly property real edge: inventoryList.contentX - inventoryList.originX + (atRight ? inventoryList.width : 0)
                    readonly property real into: ((edge % stride) + stride) % stride
                    readonly property real end: inventoryList.originX + inventoryList.contentWidth - inventoryList.width
                    readonly property bool beyond: atRight ? inventoryList.contentX < end - 1 : inventoryList.contentX > inventoryList.originX + 1
                    visible: beyond && into > 1 && into < inventoryList.cardWidth - 1
                    x: atRight ? inventoryList.x + inventoryList.width - reach : inventoryList.x
                    y: 2
                    width: reach
                    height: parent.height - 4
                    Repeater {
                        model: 7
                        Rectangle {
                            required property int index
                            width: fade.reach / 7
                            height: fade.height
                            // Counted from the edge inwards, clearer towards the middle.
                            x: fade.atRight ? fade.reach - (index + 1) * width : index * width
                            opacity: 1 - index / 7
                            gradient: Gradient {
                                GradientStop { position: 0; color: Theme.night }
                                GradientStop { position: 1; color: fade.wellFoot }
                            }
                        }
                    }
                }
            }
        }
    }

    RunePopups {
        anchors.fill: parent
        panel: panel
        view: screen.view
    }
}
