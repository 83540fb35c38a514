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
    PopupCover {}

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
        // As tall as its rows, the loot grid's one to three rows, where the room allows; in less
        // room the loot rows scroll, the rest standing whole at full size. It reports the gold and
        // gems won, so its room begins under the top panel's counters: a room there too short for
        // one row of loot at these lengths lays the report out closer (`compact`, a 3:4 screen), and
        // one too short for that or for a second row lays it out closer still (`tight`, under a
        // notch, or a 3:4 screen with rows to show), its tiles and charges' cards a size smaller.
        // A room too short for that lets it rise over the counters, where only a room shorter still
        // shrinks it whole.
        readonly property real roomUnderCounters: place.safeRoom - place.ribbonRise - place.countersClear
        readonly property bool compact: roomUnderCounters < fullOneRow
        readonly property bool tight: compact && roomUnderCounters < compactRows
        // One row of loot at full lengths: the top, the stages, the loot's title and row, the
        // charges' title and row, and the foot with Collect.
        readonly property real fullOneRow: 86 + 194 + 50 + 194 + 24 + 40 + 194 + chargesTaller[0] + 150
        // The same closer, with a second row of loot where the report has one.
        readonly property int lootRows: Math.ceil(script.lootCells.length / lootGrid.columns)
        readonly property real compactRows: 70 + 182 + 42 + 182 + 10 + 38 + 182 + chargesTaller[1] + 128
                                            + (Math.min(2, lootRows) - 1) * (182 + 8)
        function closer(full: real, near: real, nearest: real): real {
            return tight ? nearest : compact ? near : full
        }
        // The stages', bosses' and loot's tiles, and the charges' cards.
        readonly property real cellHeight: closer(194, 182, 166)
        readonly property real chargeHeight: closer(194, 182, 150)
        // A hero's card with its boost button draws his portrait above it as large as the other
        // cards of the row draw theirs: the row stands so much taller, at each length, as far as
        // the room leaves once one row of loot stands whole.
        readonly property bool chargeBoost: {
            const cells = script.chargeCells
            for (let i = 0; i < cells.length; ++i)
                if (cells[i].bonus === true && !cells[i].state) return true
            return false
        }
        readonly property var chargesTaller: chargeBoost ? [23, 31, 38] : [0, 0, 0]
        // Closest, a hero's portrait is as large as a plain card a size smaller draws it, which a
        // boosted card draws above its button.
        readonly property real tightPortrait: 58
        readonly property real boostTaller: closer(chargesTaller[0], chargesTaller[1], chargesTaller[2])
        readonly property real chargesExtra: Math.max(0, Math.min(boostTaller,
                                                                  place.tallest - loot.y - cellHeight - plainBelowLoot))
        readonly property real chargesHeight: chargeHeight + chargesExtra
        // From the loot rows' foot to the frame's: the charges with their title, and Collect.
        readonly property real plainBelowLoot: closer(24, 10, 6) + closer(40, 38, 36) + chargeHeight
                                               + closer(150, 128, 124)
        readonly property real belowLoot: plainBelowLoot + chargesExtra
        readonly property real natural: loot.y + loot.contentHeight + belowLoot
        readonly property real shortest: loot.y + cellHeight + belowLoot
        // The same with the room a boosted hero's card asks for, which the room measures by.
        readonly property real leastHeight: loot.y + cellHeight + plainBelowLoot + boostTaller
        // An even height where the room allows: centred on a whole pixel, an odd one would lift its
        // ribbon half a pixel over the counters.
        readonly property real wanted: Math.max(shortest, Math.min(natural, place.tallest))
        readonly property real evenUp: 2 * Math.ceil(wanted / 2)
        height: evenUp <= Math.max(shortest, place.tallest) ? evenUp : Math.floor(wanted)
        PopupRoom {
            id: place
            screenHeight: popup.height
            frameHeight: report.height
            fillsRoom: true
            clearsCounters: true
            leastHeight: report.leastHeight
        }
        anchors.centerIn: parent
        anchors.verticalCenterOffset: place.offset
        scale: place.fit
        Ribbon {
            objectName: "WelcomeBackRibbon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            // Wide enough for the greeting at its full size in every language.
            width: 580
            title: "welcome.title"
        }
        Label {
            x: 40
            y: report.closer(36, 32, 30)
            width: parent.width - 80
            height: report.closer(44, 36, 32)
            content: "welcome.subtitle"
            color: Theme.steel
            font.pixelSize: Theme.caption
        }
        Row {
            id: topCells
            x: 35
            y: report.closer(86, 70, 64)
            spacing: 10
            WelcomeCell {
                objectName: "StageCell"
                wide: true
                width: 400
                height: report.cellHeight
                compact: report.compact
                record: script.stageCell
                onBonus: script.OnExtraBonusClick(0, 0)
            }
            WelcomeCell {
                objectName: "BossesCell"
                wide: false
                width: 230
                height: report.cellHeight
                compact: report.compact
                record: script.bossesCell
                onBonus: script.BuyBossSlot()
            }
        }
        Label {
            x: 40
            y: topCells.y + topCells.height + report.closer(10, 4, 2)
            width: parent.width - 80
            height: 36
            content: "welcome.loot"
            title: true
            color: Theme.gold
            outlined: true
        }
        // The loot rows, which scroll when the room is short of them; the view reaches a little
        // into the right margin, its thumb beside the cells rather than over them.
        ScrollView {
            id: loot
            objectName: "LootRows"
            x: 35
            y: topCells.y + topCells.height + report.closer(50, 42, 38)
            width: lootGrid.width + 14
            height: report.height - y - report.belowLoot
            clip: contentHeight > height
            thumbAtRest: true
            Grid {
                id: lootGrid
                objectName: "LootCells"
                columns: 3
                spacing: report.closer(10, 8, 8)
                Repeater {
                    model: script.lootCells
                    WelcomeCell {
                        required property var modelData
                        required property int index
                        objectName: "LootCell" + index
                        width: 206
                        height: report.cellHeight
                        compact: report.compact
                        record: modelData
                        lockedText: "welcome.slot_locked.text"
                        onBonus: script.OnExtraBonusClick(index === 0 ? 2 : 1, index)
                        onUnlock: script.UnlockItem(index)
                        onLocked: script.ItemLocked(1, 0)
                    }
                }
            }
        }
        Label {
            id: chargesTitle
            x: 40
            y: loot.y + loot.height + report.closer(24, 10, 6)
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
            y: chargesTitle.y + report.closer(40, 38, 36)
            spacing: 8
            Repeater {
                model: script.chargeCells
                WelcomeCell {
                    required property var modelData
                    required property int index
                    objectName: "ChargeCell" + index
                    width: 99
                    height: report.chargesHeight
                    compact: report.compact
                    artLimit: report.tight ? report.tightPortrait : 96
                    record: modelData
                    // The two heroes of the roster place whose charges the cell would show.
                    lockedText: {
                        Localizer.revision
                        const by = modelData.unlockBy
                        return by && by.length === 2
                            ? Localizer.tr("welcome.charge_locked").arg(Localizer.tr(by[0])).arg(Localizer.tr(by[1]))
                            : ""
                    }
                    onBonus: script.OnExtraBonusClick(3, index)
                    onLocked: script.ItemLocked(3, index)
                }
            }
        }
        Button {
            objectName: "CollectWelcomeBack"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: report.closer(24, 16, 12)
            width: 360
            height: 100
            label: "welcome.collect"
            onClicked: script.CollectAll()
        }
    }
}
