import QtQuick
import Engine
import Brindlemark

// One area of the map, 750 by 700: its scenery, the ten points of the road, the sign with its
// name and the unlock banner at the lower left, where the road comes in, and in areas 2 to 10 a
// building above the sign.
Item {
    id: area
    objectName: "MapArea" + (known ? record.n : "")
    property var record: ({})
    // Whether the area is near enough to the view to draw its scenery, and whether it is on show:
    // the scenery of one off the screen is drawn aside, not in the frame that shows the others.
    property bool inView: true
    property bool seen: true
    // Whether its road and building are wanted yet: once they are, they stay.
    property bool wanted: true
    property bool built: false
    onWantedChanged: if (wanted) built = true
    Component.onCompleted: if (wanted) built = true
    signal buildingTapped(int id)
    signal unlockTapped(int n)
    // The area has just been unlocked.
    signal opened()
    width: 750
    height: 700

    readonly property bool known: record.n !== undefined
    // The sign's height with its unlock button under the name plate.
    readonly property real signHeight: 176
    // How far the sign stands below its place at the area's foot, reaching into the area below.
    property real signDrop: 0
    // How far the sign of the area above, let down so, reaches into this one.
    property real coveredTop: 0
    // How far down its foot what the sign shows (the name plate, and under it the lock or the
    // unlock) reaches past the area's foot.
    readonly property real signBelow: sign.item ? Math.max(0, sign.y + (sign.item as MapAreaSign).shownHeight - height) : 0
    readonly property bool locked: known && record.locked
    // The area just unlocked lights up round its sign.
    onLockedChanged: {
        if (locked || !known) return
        unlockFx.restart()
        opened()
    }
    readonly property var points: [[421, 665], [496, 595], [525, 525], [496, 455], [421, 385],
                                   [329, 315], [254, 245], [225, 175], [254, 105], [329, 35]]

    Picture {
        anchors.fill: parent
        art: area.known && area.inView ? area.record.art : ""
        grey: area.locked
        fillMode: Image.Stretch
        asynchronous: !area.seen
    }

    Repeater {
        // Each point with its state and place.
        model: area.known && area.built ? area.record.points.map((state, i) => ({ state: state, px: area.points[i][0], py: area.points[i][1] })) : []
        delegate: Item {
            id: point
            required property var modelData
            readonly property int pointState: modelData.state
            objectName: pointState === 1 ? "StagePoint" : ""
            visible: pointState !== 3
            x: modelData.px - width / 2
            y: modelData.py - height / 2
            width: pointState === 1 ? 44 : 28
            height: width
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: point.pointState === 2 ? Theme.gold : point.pointState === 1 ? Theme.shine : Theme.slate
                border.color: Theme.ink
                border.width: 4
                opacity: point.pointState === 0 ? 0.75 : 1
            }
            SequentialAnimation on scale {
                running: point.pointState === 1
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.2; duration: 600 }
                NumberAnimation { from: 1.2; to: 1; duration: 600 }
            }
        }
    }

    // The first area's castle stands on the plot where the others have their building.
    Item {
        objectName: "Landmark"
        enabled: false
        visible: area.known && area.record.building === undefined
        x: 105
        y: 300
        width: 175
        height: 185
    }
    Loader {
        id: building
        active: area.built
        visible: area.known && area.record.building !== undefined
        x: 190
        y: 466
        sourceComponent: MapBuilding {}
    }
    Binding {
        target: building.item
        when: building.item !== null
        property: "record"
        value: area.known && area.record.building !== undefined ? area.record.building : ({})
    }
    Binding {
        target: building.item
        when: building.item !== null
        property: "locked"
        value: area.locked
    }
    Connections {
        target: building.item
        function onTapped(id) { area.buildingTapped(id) }
    }

    // Where the sign stands low, the map opens with it near the top corner of a short screen: there
    // the flash lights the whole sign and grows less, so that it stays on the screen round it.
    readonly property bool flashLow: signDrop > 0
    // How far the flash grows. A low sign with its unlock on show stands whole below the title
    // ribbon, its middle some 170 below the map's top edge: grown this far, the burst's rays end
    // inside the map and are not cut off along the top panel over the screen's corner.
    readonly property real flashScale: flashLow ? 0.8 : 1.4
    Picture {
        id: unlockFlash
        x: sign.x + sign.width / 2 - width / 2
        y: sign.y + (area.flashLow ? area.signHeight / 2 : 38) - height / 2
        width: 420
        height: 420
        // Drawn only while it plays.
        art: visible ? "map/fx-burst.svg" : ""
        opacity: 0
        visible: opacity > 0
    }
    ParallelAnimation {
        id: unlockFx
        NumberAnimation { target: unlockFlash; property: "scale"; from: 0.3; to: area.flashScale; duration: 900; easing.type: Easing.OutCubic }
        NumberAnimation { target: unlockFlash; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuad }
    }

    // The sign: the area's name, and under it the lock or the unlock banner; made with the road. It
    // stands at the foot of the area, so that the map opened on the area below shows it whole,
    // and under the building's figures; on a short screen lower still, over the edge of that area.
    Loader {
        id: sign
        active: area.built
        x: 16
        y: area.height - area.signHeight - 2 + area.signDrop
        width: 300
        sourceComponent: MapAreaSign {}
    }
    Binding {
        target: sign.item
        when: sign.item !== null
        property: "record"
        value: area.record
    }
    Connections {
        target: sign.item
        function onUnlockTapped(n) { area.unlockTapped(n) }
    }

    // The whole land for a ring drawn round it: a sign standing low with its Unlock reaches below
    // the area. A ring stands out round it, so that where the sign of the land above reaches into
    // this one the land's ring begins below that sign, rather than across it.
    Item {
        objectName: "LandBounds"
        readonly property real ringRoom: 28
        y: area.coveredTop > 0 ? area.coveredTop + ringRoom : 0
        width: area.width
        height: area.height + area.signBelow - y
    }
}
