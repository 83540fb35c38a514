pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The world map, over the whole game: the sea behind, the ten areas stacked from the first at the
// bottom, opened where the stage stands, with the upgrade and collect-all popups.
Node {
    id: map
    objectName: "WorldMap"
    active: false

    WorldMapScript {
        id: script
        view: view
        closeButton: close
    }

    Item {
        id: view
        objectName: "WorldMapView"
        anchors.fill: parent
        property var areas: []
        property var upgrade: ({})
        property var stack: ({})
        // The area of the current stage, counted from 0.
        property int currentArea: 0
        // Counts the openings, so that each one starts on the stage's area.
        property int opened: 0
        // Set once the map's first frame is drawn: the roads and buildings of the areas far from
        // the stage's are built only then, so that the touch that opens the map shows it sooner.
        property bool complete: false
    }

    // A screen too short for the stage's area with the next land's sign whole above it, under the
    // title ribbon: there the ribbon is slimmer and higher, and the signs stand lower, on the edge
    // of the land below.
    readonly property bool compact: height - Display.safeBottom <
        scroller.lastPointBottom + 700 - standardSignTop + titlePlace[0] + titlePlace[1] + titleMargin
    // A short screen with no room for a land's sign whole below the ribbon and, under it, the land
    // below down to its own sign above the gesture bar (3:4 under a notch): there the ribbon stands
    // aside, narrower, right of the signs' column, so that a sign may rise to the map's top edge and
    // the next land's sign, with its Unlock, shows as the map opens on the stage's land.
    //
    // A screen a little taller (9:16 under a notch) holds the stage's land and the next land's sign
    // below the ribbon, but not the next land's building as well: the ribbon, centred, would lie
    // over that building or its lock. There too it stands aside, and the building out of sight above.
    readonly property bool titleAside: compact ? height - Display.safeBottom <
        compactTitlePlace[0] + compactTitlePlace[1] + titleMargin + 700 - standardSignTop - compactSignDrop
        + scroller.lastPointBottom
        : height - Display.safeBottom <
        titlePlace[0] + titlePlace[1] + titleMargin + 700 - nextBuildingTop + scroller.lastPointBottom
    // Where the land above the stage's begins to show on its plot: its lock, or above the last land
    // nothing. Taken for an open land too, so that the ribbon does not jump aside as the player
    // unlocks it: a building's figure stands higher, but its picture keeps clear of the centred ribbon.
    readonly property real nextBuildingTop: view.currentArea + 1 >= view.areas.length ? 700 : lockTop
    readonly property real lockTop: 335
    // The right edge of the signs' column on the map (a sign stands 16 in, 300 wide), and the room
    // the ribbon aside keeps from it and from the close button.
    readonly property real signsRight: 316
    readonly property real asideGap: 12
    // The ribbon's top and height, and on a short screen; signs keep this far below it.
    readonly property var titlePlace: [44, 84]
    readonly property var compactTitlePlace: [8, 68]
    readonly property real titleMargin: 8
    // An Unlock shown first at the foot keeps this far above it.
    readonly property real footMargin: 8
    readonly property real standardSignTop: 522
    // How much lower the signs stand on a short screen: far enough below the building above that
    // a view holds the sign whole under the title ribbon with the building out of sight above, a
    // locked sign's lock ending in the haze at its land's foot.
    readonly property real compactSignDrop: 60
    // How far the map carries on after a drag, at most: a sign with its unlock and a little more.
    readonly property real settleReach: 200

    // Taps fall on the map, not on the battle behind it.
    MouseArea { anchors.fill: parent }

    Picture {
        anchors.fill: parent
        art: "map/backdrop.svg"
        fillMode: Image.PreserveAspectCrop
    }

    Flickable {
        id: scroller
        objectName: "WorldMapScroll"
        anchors.fill: parent
        // The map's labels stay on the map, not over the balances above it.
        clip: true
        contentWidth: width
        // Ten areas of 700 under the sea at the top.
        contentHeight: areas.y + 10 * 700 + 40
        // The first area's foot scrolls clear of a phone's gesture bar, and on a tall screen out to
        // sea by the shore.
        bottomMargin: Display.safeBottom + shore
        // A screen tall enough to reach from the first area's foot to the third area's sign would
        // open on the first area with that sign under the title: the map reaches that much further
        // out to sea, so that the sign stands out of sight above.
        readonly property real shore: Math.max(0, height - Display.safeBottom - (contentHeight - thirdSignFoot))
        readonly property real thirdSignFoot: areas.y + 7 * 700 + signSpan[0] + signSpan[1]
        // How far the map scrolls down, to the first area's foot or the shore below it.
        readonly property real lowest: contentHeight + bottomMargin - height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        // Opens on the area of the current stage.
        readonly property int currentArea: view.currentArea
        property int placedFor: -1
        // Until the map stands on the stage's area, no scenery is drawn: the first frame draws
        // only the areas in view.
        readonly property bool placed: placedFor === view.opened && view.areas.length > 0
        Connections {
            target: view
            function onAreasChanged() {
                if (scroller.placedFor === view.opened || view.areas.length === 0) return
                Qt.callLater(scroller.positionOnStage)
            }
        }
        // On a short screen a drag that leaves a land's sign under the title ribbon carries the map
        // on a little the way it went, until the sign stands clear below or out of sight above. Where
        // no clear place lies within reach that way (at the map's end, where it can go no further),
        // it settles back a little instead.
        property real movedFrom: 0
        onMovementStarted: {
            settle.stop()
            movedFrom = contentY
        }
        onMovementEnded: {
            if (!map.compact || contentY === movedFrom) return
            const way = contentY > movedFrom ? 1 : -1
            let to = clearOfTitleToward(contentY, way, map.settleReach)
            if (to === contentY) to = clearOfTitleToward(contentY, -way, map.settleReach)
            if (to === contentY) return
            settle.to = to
            settle.start()
        }
        NumberAnimation {
            id: settle
            target: scroller
            property: "contentY"
            duration: 200
            easing.type: Easing.OutQuad
        }
        onContentYChanged: markAreasInView()
        onHeightChanged: markAreasInView()
        onPlacedChanged: markAreasInView()
        // Scenery is drawn for the areas in view and one beyond each edge, which is drawn aside.
        function markAreasInView() {
            for (let i = 0; i < areaRepeater.count; ++i) {
                const item = areaRepeater.itemAt(i)
                if (!item) continue
                // Counted from the index: the column may not have laid its areas out yet.
                const middle = areas.y + i * item.height + item.height / 2
                const off = Math.abs(middle - (contentY + height / 2))
                item.seen = placed && off < height / 2 + item.height / 2
                item.inView = placed && off < height / 2 + 1.5 * item.height
            }
        }
        // Opens with the stage's area whole below the title ribbon, down to its first stage's point
        // clear of a phone's gesture bar, as near the middle as may be where no area's sign, with
        // its name and lock, lies under the ribbon: the next land's sign then shows whole. Where
        // every place has one under it, on a screen shorter still, it shows as much of that sign as
        // it can.
        //
        // On a short screen a stage's area that waits to be unlocked shows its own sign whole
        // first, its Unlock clear of the foot: there the area's top may pass under the ribbon, so
        // that the sign of the land above stands out of sight.
        function positionOnStage() {
            const top = areas.y + (9 - currentArea) * 700
            const foot = height - Display.safeBottom
            const band = title.y + title.height + map.titleMargin
            const record = view.areas[currentArea]
            const unlockFirst = map.compact && record && record.locked && record.unlockable
            // The views tried run from the one with the first stage's point, or the Unlock, at the
            // foot to the one with the area's top, or its sign, just below the ribbon.
            const first = unlockFirst ? top + signSpan[0] + signSpan[1] + map.footMargin - foot
                                      : top + lastPointBottom - foot
            const last = unlockFirst ? Math.max(first, top + signSpan[0] - band) : top - band
            const centred = top - (foot - 700) / 2
            const middle = Math.max(0, Math.min(lowest, unlockFirst ? Math.max(first, Math.min(last, centred)) : centred))
            let y = clearestBetween(Math.max(0, first), Math.min(lowest, last), middle)
            // Where every such view has the next land's sign or building, or a point of the stage's
            // land half hidden, under the ribbon (a short screen under a notch), the nearest clear
            // view that still holds the stage's own point and its sign between the ribbon and the
            // gesture bar: the area's foot lower, which shows that sign whole, or its top higher,
            // as little as may be, until they stand out of sight above.
            if (map.compact && !openingClear(y, band)) {
                const ownSign = top + signSpan[0] + ownSignHeight()
                const highest = Math.min(lowest, top + currentPointTop() - band, top + signSpan[0] - band)
                const lowestShowingOwn = Math.max(0, top + currentPointBottom() - foot, ownSign - foot)
                const up = firstClear(Math.max(0, last), highest, 4, band)
                const down = firstClear(Math.min(lowest, first), lowestShowingOwn, -4, band)
                const best = [up, down].filter(at => at !== undefined)
                    .sort((a, b) => Math.abs(a - (a > last ? last : first)) - Math.abs(b - (b > last ? last : first)))
                if (best.length > 0) y = best[0]
            }
            contentY = y
            placedFor = view.opened
        }
        // The first view from `from` on towards `to`, by steps of `step`, that opens clear of the
        // title ribbon; undefined where there is none.
        function firstClear(from, to, step, band) {
            for (let at = from; step > 0 ? at <= to : at >= to; ) {
                if (openingClear(at, band)) return at
                if (at === to) break
                at = step > 0 ? Math.min(to, at + step) : Math.max(to, at + step)
            }
            return undefined
        }
        // The foot and the top of the stage's own point in its area, from the area's top.
        function currentPointBottom() {
            const middle = currentPointMiddle()
            return middle !== undefined ? middle + currentPointReach : lastPointBottom
        }
        function currentPointTop() {
            const middle = currentPointMiddle()
            return middle !== undefined ? middle - currentPointReach : lastPointBottom
        }
        function currentPointMiddle() {
            const record = view.areas[currentArea]
            const item = areaRepeater.itemAt(9 - currentArea) as MapArea
            const at = record && record.points ? record.points.indexOf(1) : -1
            return item && at >= 0 ? item.points[at][1] : undefined
        }
        // How far the stage's point, pulsing, reaches from its middle, and any other point.
        readonly property real currentPointReach: 27
        readonly property real pointReach: 14
        // How tall the stage's own sign stands: its name plate, and the Unlock of a land still to
        // open.
        function ownSignHeight() {
            const record = view.areas[currentArea]
            return record && record.locked ? signReach(currentArea) : signPlateHeight
        }
        readonly property real signPlateHeight: 76
        // Whether the view at y opens clear of the title ribbon: no sign or building under it, and
        // no point of the stage's land or those beside it under the ribbon or the gesture bar, whole
        // or in part; a point may lie out of sight above, as the road runs on.
        function openingClear(y, band) {
            return coveredByTitle(y, band) === 0 && pointsClear(y, band, currentArea - 1)
                && pointsClear(y, band, currentArea) && pointsClear(y, band, currentArea + 1)
        }
        function pointsClear(y, band, n) {
            const record = view.areas[n]
            const item = areaRepeater.itemAt(9 - n) as MapArea
            if (!record || !record.points || !item) return true
            const top = areas.y + (9 - n) * 700 - y
            const foot = height - Display.safeBottom
            for (let i = 0; i < record.points.length; ++i) {
                // An invisible point, of a land still locked, is not drawn.
                if (record.points[i] === 3) continue
                const reach = record.points[i] === 1 ? currentPointReach : pointReach
                const from = top + item.points[i][1] - reach
                const to = top + item.points[i][1] + reach
                const x = areas.x + item.points[i][0]
                const underTitle = from < band && x + reach > title.x && x - reach < title.x + title.width
                if (to > 0 && (underTitle || (to > foot && from < height))) return false
            }
            return true
        }
        // Of the views from `from` to `to` and `near` itself, the one with the least of a sign, or on
        // a short screen a building, under the title ribbon, and of those the nearest to `near`.
        function clearestBetween(from, to, near) {
            const band = title.y + title.height + map.titleMargin
            let best = near
            let least = [coveredByTitle(near, band), 0]
            for (let y = from; y <= to; y += 4) {
                const cost = [coveredByTitle(y, band), Math.abs(y - near)]
                if (cost[0] < least[0] || (cost[0] === least[0] && cost[1] < least[1])) {
                    best = y
                    least = cost
                }
            }
            return best
        }
        // The view nearest to y, at most a stretch away either way, where no sign lies under the
        // title ribbon, or the least of one: the tutorial turns the map to a land through it.
        function clearOfTitle(y, stretch) {
            const band = title.y + title.height + map.titleMargin
            let best = y
            let least = [signUnderTitle(y, band), 0]
            for (let d = -stretch; d <= stretch; d += 4) {
                const at = Math.max(0, Math.min(lowest, y + d))
                const cost = [signUnderTitle(at, band), Math.abs(at - y)]
                if (cost[0] < least[0] || (cost[0] === least[0] && cost[1] < least[1])) {
                    best = at
                    least = cost
                }
            }
            return best
        }
        // The first view from y on, one way, at most a stretch off, where no sign lies under the
        // title ribbon; y itself where there is none.
        function clearOfTitleToward(y, way, stretch) {
            const band = title.y + title.height + map.titleMargin
            for (let d = 0; d <= stretch; d += 4) {
                const at = Math.max(0, Math.min(lowest, y + way * d))
                if (signUnderTitle(at, band) === 0) return at
            }
            return y
        }
        // On a short screen an area just unlocked may have its building, and the building's
        // label, under the title ribbon: the map carries on until the building stands whole below
        // it, with the area's sign still in view and no sign under the ribbon where it can.
        function showOpened(n) {
            if (!map.compact || !view.areas[n] || view.areas[n].building === undefined) return
            const top = areas.y + (9 - n) * 700
            const band = title.y + title.height + map.titleMargin
            const from = Math.max(0, top + signSpan[0] + signSpan[1] - (height - Display.safeBottom))
            const to = Math.min(lowest, top + buildingTop - band)
            if (contentY >= from && contentY <= to) return
            settle.stop()
            settle.to = clearestBetween(from, to, Math.max(from, Math.min(to, contentY)))
            settle.start()
        }
        // Where an area's building, its figure on its plot, begins and ends from the area's top.
        readonly property real buildingTop: 270
        readonly property real buildingBottom: 490
        // How much of a sign, and on a short screen of a building's figure, lies under the title
        // ribbon with the view at y: there the ribbon reaches over the buildings' column too.
        function coveredByTitle(y, band) {
            const sign = signUnderTitle(y, band)
            if (!map.compact) return sign
            for (let n = 1; n < 10; ++n) {
                const top = areas.y + (9 - n) * 700 + buildingTop - y
                if (top < band && top - buildingTop + buildingBottom > 0) return sign + band - top
            }
            return sign
        }
        // How much of a sign in view, if any, lies under the title ribbon with the view at y; with
        // the ribbon aside, how much of one the map's top edge cuts, its margin included.
        function signUnderTitle(y, band) {
            const line = map.titleAside ? map.titleMargin : band
            for (let n = 0; n < 10; ++n) {
                const signTop = areas.y + (9 - n) * 700 + signSpan[0] - y
                if (signTop < line && signTop + signReach(n) > 0) return line - signTop
            }
            return 0
        }
        // How tall the sign of the area counted n from 0 stands. On a short screen a locked sign
        // counts as tall as its lock on its well, so that a view which leaves only the empty place
        // of an unlock at the top edge may take it.
        function signReach(n) {
            const record = view.areas[n]
            return map.compact && record && record.locked && !record.unlockable ? lockedSignHeight : signSpan[1]
        }
        readonly property real lockedSignHeight: 140
        // Where an area's sign lies in it, from the top, and how tall it is with its lock or banner.
        readonly property var signSpan: [map.standardSignTop + (map.compact ? map.compactSignDrop : 0), 176]
        // The foot of an area's lowest point, where its first stage stands.
        readonly property real lastPointBottom: 690

        Column {
            id: areas
            y: 220
            width: 750
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                id: areaRepeater
                // Area 10 at the top. The areas stay as they are when their records change, so
                // that what they are playing plays on.
                model: view.areas.length
                onItemAdded: scroller.markAreasInView()
                delegate: MapArea {
                    required property int index
                    // Where the signs stand lower, each area lies over the one below, which its
                    // sign reaches into.
                    z: map.compact ? -index : 0
                    signDrop: map.compact ? map.compactSignDrop : 0
                    coveredTop: {
                        if (!map.compact || index === 0) return 0
                        const above = areaRepeater.count > index ? areaRepeater.itemAt(index - 1) as MapArea : null
                        return above ? above.signBelow : 0
                    }
                    record: view.areas[view.areas.length - 1 - index]
                    inView: false
                    seen: false
                    // Area 10 at the top: this is area 10 - index, counted from 0 as 9 - index.
                    wanted: view.complete || Math.abs(9 - index - view.currentArea) <= 1
                    onBuildingTapped: (id) => script.tapBuilding(id)
                    onUnlockTapped: (n) => script.unlockArea(n)
                    onOpened: scroller.showOpened(9 - index)
                }
            }
        }
    }

    Ribbon {
        id: title
        objectName: "WorldMapTitle"
        x: map.titleAside ? asideLeft : (parent.width - width) / 2
        y: (map.compact ? map.compactTitlePlace : map.titlePlace)[0]
        width: map.titleAside ? close.x - map.asideGap - asideLeft : 460
        // Beside the close button it keeps to its place.
        room: map.titleAside ? width : parent.width
        readonly property real asideLeft: scroller.x + areas.x + map.signsRight + map.asideGap
        height: (map.compact ? map.compactTitlePlace : map.titlePlace)[1]
        title: "map.title"
    }
    CloseButton {
        id: close
        objectName: "CloseWorldMap"
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: map.compact ? 0 : 30
    }

    BuildingUpgradePopup {
        record: view.upgrade
        clearTop: close.y + close.height
        onConfirm: script.confirmUpgrade()
        onClose: script.closeUpgrade()
    }
    ResourceStackPopup {
        record: view.stack
        onCollect: script.collectAll()
        onClose: script.closeStack()
    }
}
