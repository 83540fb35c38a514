import QtQuick
import Engine

// An area's sign on the map: its name, and under it the lock or the unlock banner.
Item {
    id: areaSign
    objectName: "AreaSign"
    property var record: ({})
    signal unlockTapped(int n)
    width: 300
    height: 176

    readonly property bool known: record.n !== undefined
    readonly property bool locked: known && record.locked
    // How far down what it shows reaches: the name plate, and under it the unlock or the lock.
    readonly property real shownHeight: unlock.visible ? unlock.y + unlock.height
                                        : lock.visible ? lock.y + lock.height : plate.height

    Frame {
        id: plate
        variant: "parchment"
        width: parent.width
        height: 76
        Label {
            anchors.fill: parent
            anchors.margins: 10
            // Clear of the parchment's rolled ends, which a long German or Russian name ran into.
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            content: areaSign.known ? areaSign.record.name : ""
            title: true
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Button {
        id: unlock
        objectName: "UnlockArea" + (areaSign.known ? areaSign.record.n : "")
        visible: areaSign.locked && areaSign.record.unlockable
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: plate.bottom
        anchors.topMargin: 4
        width: 240
        height: 96
        label: "map.unlock_area"
        onClicked: areaSign.unlockTapped(areaSign.record.n)
    }
    // The lock's words stand on a well, as a building's figure does: white on the pale stone of a
    // locked land or the haze they would read poorly.
    Frame {
        visible: lock.visible
        variant: "well"
        anchors.centerIn: lock
        width: lock.width + 2 * areaSign.lockWellMargin
        height: lock.height + 8
    }
    // How far the lock's well reaches out beside its words.
    readonly property real lockWellMargin: 12
    Row {
        id: lock
        visible: areaSign.locked && !areaSign.record.unlockable
        anchors.horizontalCenter: parent.horizontalCenter
        // Longer than the sign on its well (a Russian lock's words), the well starts at the sign's
        // left edge, as far from the screen's as the sign is.
        anchors.horizontalCenterOffset: Math.max(0, (width + 2 * areaSign.lockWellMargin - areaSign.width) / 2)
        anchors.top: plate.bottom
        anchors.topMargin: 8
        spacing: 8
        Picture { width: 52; height: 52; art: areaSign.locked && !areaSign.record.unlockable ? "map/building-lock.svg" : "" }
        Label {
            height: 52
            content: Localizer.tr("map.area_locked").replace("{0}", areaSign.known ? (areaSign.record.n - 1) * 100 : 0)
            outlined: true
        }
    }
}
