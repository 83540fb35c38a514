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
    // A short screen, as the runes screen's own: the replace popup's sides draw tighter, so that the
    // popup shrinks less.
    readonly property bool compact: height < 1000

    Pressable {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        id: frame
        variant: "popup"
        width: 690
        readonly property int rowCount: sheet.selected ? sheet.selected.rows.length : 0
        height: sheet.kind === "reroll" ? 400 + 86 * rowCount
                                         : sheet.kind === "replace" ? (sheet.compact ? 480 : 520) + (sheet.compact ? 70 : 72) * Math.max(rowCount, sheet.view.replaced ? sheet.view.replaced.rows.length : 0)
                                         : sheet.kind === "rankup" ? 560 + 64 * rowCount : 640
        anchors.centerIn: parent
        // A popup taller than the screen shrinks whole to fit, its ribbon and close button included,
        // below the screen's own back and close buttons. On a short screen, where it shrinks most,
        // it takes the room those give up while it is up, from below the screen's title ribbon down
        // to a margin above the foot.
        readonly property real topClear: 80
        readonly property real footClear: 20
        readonly property real ribbonRise: 40
        scale: sheet.compact ? Math.min(1, (sheet.height - topClear - footClear) / (height + ribbonRise))
                             : Math.min(1, (sheet.height - 130) / (height + 90))
        anchors.verticalCenterOffset: scale === 1 ? 50
                                      : sheet.compact ? topClear + scale * (ribbonRise + height / 2) - sheet.height / 2 : 55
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
            y: 70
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
                    RuneCard { anchors.horizontalCenter: parent.horizontalCenter; rune: side.modelData || ({}) }
                    Label { width: 300; height: sheet.compact ? 36 : 44; literal: true; content: side.modelData ? side.modelData.name : ""; horizontalAlignment: Text.AlignHCenter; color: side.modelData ? Theme.rarity[side.modelData.rarity] : Theme.shine; outlined: true }
                    Repeater {
                        model: side.modelData ? side.modelData.rows : []
                        RunePropertyRow {
                            id: compared
                            required property var modelData
                            required property int index
                            width: 300
                            height: 64
                            property: compared.modelData
                            position: compared.index
                            buttonName: side.index === 0 ? "WornIdentify" : "NewIdentify"
                            onIdentify: (i) => sheet.panel.identifyOn(side.modelData.id, i)
                        }
                    }
                }
            }
        }

        // Rank-up: what the next star brings and its price.
        Column {
            objectName: "RuneRankUpAbout"
            visible: sheet.kind === "rankup"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: parent.width - 80
            spacing: 16
            RuneCard { anchors.horizontalCenter: parent.horizontalCenter; rune: sheet.selected || ({}) }
            Label { width: parent.width; height: 70; content: "runes.rankup.text"; horizontalAlignment: Text.AlignHCenter; color: Theme.parchment }
            // Each known value now and with the next star.
            Repeater {
                model: sheet.kind === "rankup" && sheet.view.rankUp ? sheet.view.rankUp.rows : []
                RunePropertyRow {
                    id: grown
                    required property var modelData
                    required property int index
                    width: parent ? parent.width : 0
                    height: 56
                    property: grown.modelData
                    position: grown.index
                    gemsAllowed: false
                    buttonName: "RankUpIdentify"
                    onIdentify: (i) => sheet.panel.identifyOn(sheet.selected.id, i)
                }
            }
        }

        // Identify: the property and its gem price.
        Column {
            objectName: "RuneIdentifyAbout"
            visible: sheet.kind === "identify"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: parent.width - 80
            spacing: 16
            RuneCard { anchors.horizontalCenter: parent.horizontalCenter; rune: sheet.view.identifyRune || ({}) }
            Label { width: parent.width; height: 120; literal: true; content: sheet.view.identifyText || ""; horizontalAlignment: Text.AlignHCenter; color: Theme.parchment }
        }

        // Reroll: per property, its rarity and the property itself.
        Column {
            visible: sheet.kind === "reroll"
            x: 36
            y: 70
            width: parent.width - 72
            spacing: 10
            Label { width: parent.width; height: 60; content: "runes.reroll.text"; horizontalAlignment: Text.AlignHCenter; color: Theme.parchment }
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
                    signal toggled(int position, bool rarity)
                    spacing: 10
                    height: 76
                    RunePropertyRow {
                        width: rerollRow.known ? 282 : 608
                        height: 70
                        property: rerollRow.modelData.row
                        position: rerollRow.index
                        buttonName: "RerollIdentify"
                        onIdentify: (i) => sheet.panel.identifyOn(sheet.selected.id, i)
                    }
                    Button {
                        objectName: "RerollRarity" + rerollRow.index
                        visible: rerollRow.known && !rerollRow.toggles.rarityLocked
                        anchors.verticalCenter: parent.verticalCenter
                        width: 158
                        height: 70
                        variant: rerollRow.toggles.rarity ? "action" : "secondary"
                        // A chosen part shows what will pay for it.
                        icon: rerollRow.toggles.rarity ? rerollRow.payIcon : ""
                        label: "runes.reroll.rarity"
                        labelSize: Theme.caption - 2
                        onClicked: rerollRow.toggled(rerollRow.index, true)
                    }
                    Item {
                        visible: rerollRow.known && !!rerollRow.toggles.rarityLocked
                        width: 158
                        height: 70
                        Picture { anchors.centerIn: parent; width: 48; height: 48; art: "icons/lock.svg" }
                    }
                    Button {
                        objectName: "RerollProperty" + rerollRow.index
                        visible: rerollRow.known
                        anchors.verticalCenter: parent.verticalCenter
                        width: 158
                        height: 70
                        variant: rerollRow.toggles.property ? "action" : "secondary"
                        icon: rerollRow.toggles.property ? rerollRow.payIcon : ""
                        label: "runes.reroll.property"
                        labelSize: Theme.caption - 2
                        onClicked: rerollRow.toggled(rerollRow.index, false)
                    }
                }
            }
            Label {
                width: parent.width
                height: 40
                literal: true
                content: Localizer.tr("runes.reroll.free_left").replace("{0}", sheet.view.freeRerolls !== undefined ? sheet.view.freeRerolls : 0)
                horizontalAlignment: Text.AlignHCenter
                color: Theme.steel
                font.pixelSize: Theme.caption
            }
        }

        // The confirm buttons.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 44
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
}
