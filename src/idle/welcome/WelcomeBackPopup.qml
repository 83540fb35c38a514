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
        // one too short for that lays it out closer still (`tight`, under a notch), its tiles and
        // charges' cards a size smaller: where the closer report shows its first row whole, the
        // closest would not bring a second row whole either. A room too short for that lets it rise
        // over the counters, where only a room shorter still shrinks it whole.
        readonly property real roomUnderCounters: place.safeRoom - place.ribbonRise - place.countersClear
        readonly property bool compact: roomUnderCounters < fullOneRow
        readonly property bool tight: compact && roomUnderCounters < heightAt(1, 1)
        // The lengths laid out: full, closer or closest, an index into each list of lengths below.
        readonly property int level: tight ? 2 : compact ? 1 : 0
        function closer(full: real, near: real, nearest: real): real {
            return [full, near, nearest][level]
        }
        // At each level: the stages' row's top, the tiles of the stages, bosses and loot, the gap
        // from the stages to the loot rows and between those rows, from the loot to the charges'
        // title and from it to their row, the charges' cards, and the foot with Collect.
        readonly property var topAt: [86, 70, 64]
        readonly property var tileAt: [194, 182, 166]
        readonly property var lootGapAt: [50, 42, 38]
        readonly property var lootSpacingAt: [10, 8, 8]
        readonly property var chargesGapAt: [24, 10, 6]
        readonly property var chargesTitleAt: [40, 38, 36]
        readonly property var chargeAt: [194, 182, 150]
        readonly property var footAt: [150, 128, 124]
        // The report with that many rows of loot whole at a level, a boosted hero's card counted.
        function heightAt(at: int, rows: int): real {
            return topAt[at] + tileAt[at] + lootGapAt[at] + rows * tileAt[at] + (rows - 1) * lootSpacingAt[at]
                    + chargesGapAt[at] + chargesTitleAt[at] + chargeAt[at] + chargesTaller[at] + footAt[at]
        }
        readonly property real fullOneRow: heightAt(0, 1)
        readonly property real cellHeight: tileAt[level]
        readonly property real chargeHeight: chargeAt[level]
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
        readonly property real boostTaller: chargesTaller[level]
        readonly property real chargesExtra: Math.max(0, Math.min(boostTaller,
                                                                  place.tallest - loot.y - cellHeight - plainBelowLoot))
        readonly property real chargesHeight: chargeHeight + chargesExtra
        // From the loot rows' foot to the frame's: the charges with their title, and Collect.
        readonly property real plainBelowLoot: chargesGapAt[level] + chargesTitleAt[level] + chargeHeight
                                               + footAt[level]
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
            y: report.topAt[report.level]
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
            y: topCells.y + topCells.height + report.lootGapAt[report.level]
            width: lootGrid.width + 14
            height: report.height - y - report.belowLoot
            clip: contentHeight > height
            thumbAtRest: true
            Grid {
                id: lootGrid
                objectName: "LootCells"
                columns: 3
                spacing: report.lootSpacingAt[report.level]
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
            y: loot.y + loot.height + report.chargesGapAt[report.level]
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
            y: chargesTitle.y + report.chargesTitleAt[report.level]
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
                    artLimit: report.tight ? report.tightPortrait : largestArt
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
