pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The rune popups over the runes screen: replace with a comparison, rank-up, identify and reroll.
// Each confirm button rests while its request is out.
Node {
    id: sheet
    property RunesPanel panel: null
    property var view: ({})
    readonly property string kind: view.popup || ""
    readonly property var selected: view.selected
    active: kind.length > 0
    PopupCover {}
    // A short screen, as the runes screen's own: the replace popup's sides draw tighter, so that the
    // popup shrinks less.
    readonly property bool compact: height < 1000

    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        id: frame
        objectName: "RunePopupFrame"
        variant: "popup"
        width: 690
        readonly property int rowCount: sheet.selected ? sheet.selected.rows.length : 0
        // A row with an identify button, and every reroll row with its toggles, holds them at the
        // size of a touch target.
        readonly property int touchRowHeight: Theme.touchTarget + 6
        readonly property int replaceRows: Math.max(rowCount, sheet.view.replaced ? sheet.view.replaced.rows.length : 0)
        // The frame stands at full size in the room there is, its property rows scrolling, and only
        // a room shorter than `shortest` shrinks it whole.
        height: sheet.compact ? Math.max(shortest, Math.min(natural, room)) : Math.max(shortest, Math.min(tallHeight, tallRoom))
        // The taller rows of the identify buttons add to it.
        readonly property real tallHeight: Math.max(natural, sheet.kind === "reroll" ? rows.y + 260 + (touchRowHeight + 10) * rowCount
                                                           : sheet.kind === "replace" ? 520 + 72 * replaceRows
                                                           : sheet.kind === "rankup" ? 600 + 64 * rowCount : 640)
        // What the frame holds when nothing scrolls: the part above the rows, the rows, the foot.
        readonly property real natural: sheet.kind === "identify" ? identifyAbout.y + identifyAbout.height + footRoom
                                        : rows.y + rows.contentHeight + (sheet.kind === "reroll" ? freeLeft.height + 8 : 0) + footRoom
        readonly property real shortest: sheet.kind === "identify" ? natural : Math.min(natural, rows.y + 2 * 70 + footRoom)
        readonly property real footRoom: confirm.anchors.bottomMargin + 100 + 12
        anchors.centerIn: parent
        // A popup taller than the screen shrinks whole to fit, its ribbon and close button included,
        // below the screen's own back and close buttons. On a short screen it takes the room those
        // give up while it is up, its ribbon over the screen's own, down to a margin above the foot.
        // These are not `PopupRoom`'s clearances: the sheet fills the runes screen, which already
        // keeps to the safe area between the top bar and the navigation bar, and its margins clear
        // the screen's own ribbon, buttons and foot rather than the window's edges.
        readonly property real topClear: 4
        readonly property real footClear: 16
        readonly property real ribbonRise: 40
        readonly property real room: sheet.height - topClear - footClear - ribbonRise
        // On a taller screen it stands below the screen's own back and close buttons.
        readonly property real tallClear: 130
        readonly property real tallRise: 90
        readonly property real tallRoom: sheet.height - tallClear - tallRise
        scale: sheet.compact ? Math.min(1, (sheet.height - topClear - footClear) / (height + ribbonRise))
                             : Math.min(1, (sheet.height - tallClear) / (height + tallRise))
        anchors.verticalCenterOffset: sheet.compact
                                      ? Math.max(topClear + scale * (ribbonRise + height / 2),
                                                 Math.min(sheet.height / 2 + 30, sheet.height - footClear - scale * height / 2))
                                        - sheet.height / 2
                                      : scale === 1 ? 50 : 55
        Ribbon {
            objectName: "PopupRibbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 460
            title: "runes.popup." + (sheet.kind || "rankup")
        }
        CloseButton {
            objectName: "CloseRunePopup"
            x: parent.width - width + 18
            y: -30
            onClicked: sheet.panel.closePopup()
        }

        // Replace: the worn rune beside the new one.
        Row {
            visible: sheet.kind === "replace"
            x: 30
            y: sheet.compact ? 60 : 70
            spacing: 20
            Repeater {
                model: sheet.kind === "replace" ? [sheet.view.replaced, sheet.selected] : []
                Column {
                    id: side
                    required property var modelData
                    required property int index
                    width: 300
                    spacing: sheet.compact ? 6 : 8
                    Label { width: 300; height: sheet.compact ? 32 : 40; content: side.index === 0 ? "runes.replace.worn" : "runes.replace.new"; horizontalAlignment: Text.AlignHCenter; color: Theme.steel }
                    RuneCard { visible: !sheet.compact; anchors.horizontalCenter: parent.horizontalCenter; rune: side.modelData || ({}) }
                    Label { visible: !sheet.compact; width: 300; height: 44; literal: true; content: side.modelData ? side.modelData.name : ""; horizontalAlignment: Text.AlignHCenter; color: side.modelData ? Theme.rarity[side.modelData.rarity] : Theme.shine; outlined: true }
                    RuneHead { visible: sheet.compact; width: 300; rune: side.modelData; named: true }
                }
            }
        }

        // Rank-up: what the next star brings and its price.
        Item {
            id: rankUpAbout
            objectName: "RuneRankUpAbout"
            visible: sheet.kind === "rankup"
            x: 40
            y: sheet.compact ? 60 : 80
            width: parent.width - 80
            height: rows.y + rows.height - y
            RuneCard { visible: !sheet.compact; anchors.horizontalCenter: parent.horizontalCenter; rune: sheet.selected || ({}) }
            Label {
                objectName: "RuneRankUpName"
                visible: !sheet.compact
                y: 158
                width: parent.width
                height: 44
                literal: true
                content: sheet.selected ? sheet.selected.name || "" : ""
                horizontalAlignment: Text.AlignHCenter
                color: sheet.selected ? Theme.rarity[sheet.selected.rarity] : Theme.shine
                outlined: true
            }
            Label { visible: !sheet.compact; y: 206; width: parent.width; height: 70; content: "runes.rankup.text"; horizontalAlignment: Text.AlignHCenter; color: Theme.parchment }
            RuneHead { id: rankUpHead; visible: sheet.compact; width: parent.width; rune: sheet.selected; named: true; about: "runes.rankup.text" }
        }

        // Identify: the property and its gem price.
        Item {
            id: identifyAbout
            objectName: "RuneIdentifyAbout"
            visible: sheet.kind === "identify"
            x: 40
            y: sheet.compact ? 60 : 80
            width: parent.width - 80
            height: identifyText.y + identifyText.height
            RuneCard { visible: !sheet.compact; anchors.horizontalCenter: parent.horizontalCenter; rune: sheet.view.identifyRune || ({}) }
            RuneHead { visible: sheet.compact; anchors.horizontalCenter: parent.horizontalCenter; width: 330; rune: sheet.view.identifyRune }
            Label { id: identifyText; y: sheet.compact ? 130 : 166; width: parent.width; height: 120; literal: true; content: sheet.view.identifyText || ""; horizontalAlignment: Text.AlignHCenter; color: Theme.parchment }
        }

        // Reroll: the rune, and what it asks of the player.
        RuneHead {
            id: rerollHead
            objectName: "RuneRerollHead"
            visible: sheet.kind === "reroll"
            x: 36
            y: sheet.compact ? 60 : 70
            width: parent.width - 72
            rune: sheet.selected
            named: true
            about: "runes.reroll.text"
        }

        // The property rows of each popup, which scroll on a short screen between what is above them
        // and the confirm button.
        ScrollView {
            id: rows
            objectName: "RunePopupRows"
            visible: sheet.kind !== "identify"
            x: sheet.kind === "replace" ? 30 : sheet.kind === "rankup" ? 40 : 36
            y: sheet.kind === "replace" ? (sheet.compact ? 222 : 328)
               : sheet.kind === "rankup" ? (sheet.compact ? rankUpAbout.y + rankUpHead.height + 12 : 372)
               : rerollHead.y + rerollHead.height + 12
            // The view reaches a little into the right margin, its thumb beside the rows rather
            // than over them.
            readonly property real gutter: 14
            width: parent.width - 2 * x + gutter
            height: sheet.compact ? confirm.y - 12 - y - (sheet.kind === "reroll" ? freeLeft.height + 8 : 0)
                                  : Math.min(contentHeight, confirm.y - 12 - y - (sheet.kind === "reroll" ? freeLeft.height + 10 : 0))
            clip: contentHeight > height
            thumbAtRest: true
            spacing: sheet.kind === "rankup" ? (sheet.compact ? 8 : 16) : 10

            // Replace: each side's rows under its rune.
            Row {
                visible: sheet.kind === "replace"
                spacing: 20
                Repeater {
                    model: sheet.kind === "replace" ? [sheet.view.replaced, sheet.selected] : []
                    Column {
                        id: compareSide
                        required property var modelData
                        required property int index
                        width: 300
                        spacing: sheet.compact ? 4 : 8
                        Repeater {
                            model: compareSide.modelData ? compareSide.modelData.rows : []
                            RunePropertyRow {
                                id: compared
                                required property var modelData
                                required property int index
                                width: 300
                                // Half the popup wide, a long property takes three lines.
                                height: canIdentify ? frame.touchRowHeight : Math.max(64, wordsHeight)
                                property: compared.modelData
                                position: compared.index
                                buttonName: compareSide.index === 0 ? "WornIdentify" : "NewIdentify"
                                onIdentify: (i) => sheet.panel.identifyOn(compareSide.modelData.id, i)
                            }
                        }
                    }
                }
            }

            // Rank-up: each known value now and with the next star.
            Repeater {
                model: sheet.kind === "rankup" && sheet.view.rankUp ? sheet.view.rankUp.rows : []
                RunePropertyRow {
                    id: grown
                    required property var modelData
                    required property int index
                    width: rows.width - rows.gutter
                    property: grown.modelData
                    position: grown.index
                    gemsAllowed: false
                    height: canIdentify ? frame.touchRowHeight : 56
                    buttonName: "RankUpIdentify"
                    onIdentify: (i) => sheet.panel.identifyOn(sheet.selected.id, i)
                }
            }

            // Reroll: per property, its rarity and the property itself.
            Repeater {
                model: {
                    if (sheet.kind !== "reroll" || !sheet.selected) return []
                    const toggles = sheet.view.toggles || []
                    return sheet.selected.rows.map((row, i) => ({ row: row, toggles: toggles[i] || {} }))
                }
                onItemAdded: (index, item) => item.toggled.connect(sheet.panel.toggleReroll)
                Row {
                    id: rerollRow
                    required property var modelData
                    required property int index
                    readonly property var toggles: rerollRow.modelData.toggles
                    // Only an identified property is rerolled, and a legendary rarity stays.
                    readonly property bool known: !!rerollRow.toggles.known
                    readonly property string payIcon: sheet.view.rerollFree ? "icons/rune.svg" : "icons/gem.svg"
                    // The toggles are wide enough for their words at the size of text.
                    readonly property int toggleLabel: Theme.caption
                    readonly property real toggleWidth: 174
                    signal toggled(int position, bool rarity)
                    spacing: 10
                    height: frame.touchRowHeight
                    RunePropertyRow {
                        width: rerollRow.known ? 618 - 2 * (rerollRow.toggleWidth + 10) : 608
                        height: frame.touchRowHeight
                        property: rerollRow.modelData.row
                        position: rerollRow.index
                        buttonName: "RerollIdentify"
                        onIdentify: (i) => sheet.panel.identifyOn(sheet.selected.id, i)
                    }
                    RerollToggle {
                        name: "RerollRarity" + rerollRow.index
                        visible: rerollRow.known && !rerollRow.toggles.rarityLocked
                        anchors.verticalCenter: parent.verticalCenter
                        width: rerollRow.toggleWidth
                        chosen: !!rerollRow.toggles.rarity
                        payIcon: rerollRow.payIcon
                        label: "runes.reroll.rarity"
                        labelSize: rerollRow.toggleLabel
                        onClicked: rerollRow.toggled(rerollRow.index, true)
                    }
                    Item {
                        visible: rerollRow.known && !!rerollRow.toggles.rarityLocked
                        width: rerollRow.toggleWidth
                        height: Theme.touchTarget
                        Picture { anchors.centerIn: parent; width: 48; height: 48; art: "icons/lock.svg" }
                    }
                    RerollToggle {
                        name: "RerollProperty" + rerollRow.index
                        visible: rerollRow.known
                        anchors.verticalCenter: parent.verticalCenter
                        width: rerollRow.toggleWidth
                        chosen: !!rerollRow.toggles.property
                        payIcon: rerollRow.payIcon
                        label: "runes.reroll.property"
                        labelSize: rerollRow.toggleLabel
                        onClicked: rerollRow.toggled(rerollRow.index, false)
                    }
                }
            }
        }
        Label {
            id: freeLeft
            visible: sheet.kind === "reroll"
            x: 36
            y: rows.y + rows.height + (sheet.compact ? 8 : 10)
            width: parent.width - 72
            height: 40
            literal: true
            content: Localizer.tr("runes.reroll.free_left").replace("{0}", sheet.view.freeRerolls !== undefined ? sheet.view.freeRerolls : 0)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.steel
            font.pixelSize: Theme.caption
        }

        // The confirm buttons.
        Row {
            id: confirm
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: sheet.compact ? 24 : 44
            spacing: 20
            Button {
                objectName: "ConfirmReplace"
                visible: sheet.kind === "replace"
                width: 320
                label: "runes.replace.confirm"
                interactable: !sheet.view.busy
                onClicked: sheet.panel.confirmReplace()
            }
            Button {
                objectName: "ConfirmRankUp"
                visible: sheet.kind === "rankup"
                width: 320
                label: "runes.rankup"
                priceIcon: "icons/mana.svg"
                price: sheet.selected ? sheet.selected.rankUpCost : ""
                interactable: !sheet.view.busy
                onClicked: sheet.panel.confirmRankUp()
            }
            Button {
                objectName: "ConfirmIdentify"
                visible: sheet.kind === "identify"
                width: 320
                label: "runes.identify"
                priceIcon: "icons/gem.svg"
                price: sheet.view.identifyCost || ""
                interactable: !sheet.view.busy
                onClicked: sheet.panel.confirmIdentify()
            }
            // Nothing chosen yet: a resting button with no price.
            Button {
                objectName: "RerollNothing"
                visible: sheet.kind === "reroll" && !!sheet.view.rerollNothing
                width: 320
                variant: "secondary"
                label: "runes.reroll"
                priceIcon: "icons/gem.svg"
                price: "-"
                interactable: false
            }
            // Free rerolls pay while any are left, gems after.
            Button {
                objectName: "RerollFree"
                visible: sheet.kind === "reroll" && !sheet.view.rerollNothing && !!sheet.view.rerollFree
                width: 320
                label: "runes.reroll.free"
                priceIcon: "icons/rune.svg"
                price: sheet.view.rerollPoints || "0"
                interactable: !sheet.view.busy && !!sheet.view.rerollLive
                onClicked: sheet.panel.confirmReroll(false)
            }
            Button {
                objectName: "RerollGems"
                visible: sheet.kind === "reroll" && !sheet.view.rerollNothing && !sheet.view.rerollFree
                width: 320
                label: "runes.reroll.gems"
                priceIcon: "icons/gem.svg"
                price: sheet.view.rerollGems || "-"
                interactable: !sheet.view.busy && !!sheet.view.rerollLive
                onClicked: sheet.panel.confirmReroll(true)
            }
        }
    }

    // A part of a property that the reroll draws anew, or leaves. Chosen, it stands raised in royal
    // as a selected tab does, with what will pay for it; left, it lies dark as the tabs beside a
    // selected one. Green is the reroll's own button's alone: beside its FREE a green part would
    // read as one more thing to press, or as one that costs nothing.
    component RerollToggle: Item {
        id: toggle
        // The name of the face shown, which takes the touch.
        property string name: ""
        property bool chosen: false
        property string label: ""
        property string payIcon: ""
        property int labelSize: Theme.caption
        signal clicked()
        height: Theme.touchTarget
        Button {
            objectName: toggle.chosen ? toggle.name : ""
            visible: toggle.chosen
            anchors.fill: parent
            variant: "secondary"
            icon: toggle.payIcon
            label: toggle.label
            labelSize: toggle.labelSize
            onClicked: toggle.clicked()
        }
        Pressable {
            id: unchosen
            objectName: toggle.chosen ? "" : toggle.name
            visible: !toggle.chosen
            anchors.fill: parent
            onClicked: toggle.clicked()
            // It sinks when pressed, as a button does.
            Frame {
                anchors.fill: parent
                anchors.topMargin: unchosen.down ? 6 : 0
                variant: "well"
            }
            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: unchosen.down ? 3 : 0
                width: parent.width - 28
                height: parent.height * 0.5
                content: toggle.label
                color: Theme.steel
                font.pixelSize: toggle.labelSize
                font.weight: Font.Black
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    // On a short screen: a smaller card, and beside it the rune's level at the size of text, under
    // its name or over what the popup says of it.
    component RuneHead: Row {
        id: head
        property var rune: null
        property bool named: false
        property string about: ""
        spacing: 12
        height: Math.max(114, facts.height)
        RuneCard { anchors.verticalCenter: parent.verticalCenter; width: 100; height: 114; rune: head.rune || ({}); showsLevel: false }
        Column {
            id: facts
            anchors.verticalCenter: parent.verticalCenter
            width: head.width - 112
            Label {
                objectName: "RuneHeadName"
                visible: head.named
                width: parent.width
                // Beside the words below it, the name takes a line of its own size.
                height: head.about.length > 0 ? 44 : 60
                literal: true
                content: head.named && head.rune ? head.rune.name || "" : ""
                color: head.rune ? Theme.rarity[head.rune.rarity] : Theme.shine
                outlined: true
            }
            Label {
                width: parent.width
                height: 32
                literal: true
                content: head.rune && head.rune.level !== undefined ? Localizer.tr("runes.level").replace("{0}", head.rune.level) : ""
                color: Theme.rarity[head.rune && head.rune.rarity !== undefined ? head.rune.rarity : 0]
                font.pixelSize: Theme.caption
                outlined: true
            }
            Label {
                visible: head.about.length > 0
                width: parent.width
                height: head.named ? 70 : 82
                content: head.about
                color: Theme.parchment
            }
        }
    }
}
