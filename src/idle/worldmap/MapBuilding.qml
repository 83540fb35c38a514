import QtQuick
import Engine

// One building on its plot: the picture for its level, the scaffold while it is upgraded, the
// ring of its progress with the figure under it, and the badge of a finished upgrade. The item's
// origin is the plot's foot.
Item {
    id: building
    // The building's record from the map's script.
    property var record: ({})
    property bool locked: false
    signal tapped(int id)

    readonly property bool known: record.id !== undefined

    Pressable {
        id: face
        objectName: "Building" + (building.known ? building.record.id : "")
        x: -110
        y: -196
        width: 220
        height: 220
        interactable: building.known && !building.locked
        onClicked: building.tapped(building.record.id)

        Picture {
            anchors.fill: parent
            art: building.known ? building.record.art : "map/building-plot.svg"
            grey: building.locked
            scale: face.down ? 0.96 : 1
        }
        Picture {
            anchors.fill: parent
            visible: building.known && building.record.scaffold
            art: "map/building-upgrading.svg"
        }
        Picture {
            visible: building.locked
            width: 90
            height: 90
            anchors.centerIn: parent
            art: "map/building-lock.svg"
        }
    }

    // The ring and its figure float above the roof.
    Item {
        id: ring
        visible: building.known && building.record.ring && !building.locked
        x: -48
        y: -300
        width: 96
        height: 96
        Picture { anchors.fill: parent; art: "map/progress-ring-back.svg" }
        RadialFill {
            anchors.fill: parent
            source: Theme.art(building.known ? building.record.ringArt : "map/progress-ring.svg")
            fill: building.known ? Math.max(0, Math.min(1, building.record.fill)) : 0
        }
        Picture {
            visible: building.known && building.record.icon.length > 0
            width: 46
            height: 46
            anchors.centerIn: parent
            art: building.known ? building.record.icon : ""
        }
    }
    Picture {
        visible: building.known && building.record.complete
        x: 20
        y: -250
        width: 84
        height: 84
        art: "map/building-complete.svg"
        SequentialAnimation on scale {
            running: building.known && building.record.complete
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.12; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.12; to: 1; duration: 500; easing.type: Easing.InOutQuad }
        }
    }
    Frame {
        visible: building.known && !building.locked && building.record.value.length > 0
        variant: "well"
        x: -100
        y: 8
        width: 200
        height: 46
        Label {
            anchors.fill: parent
            anchors.margins: 4
            content: building.known ? building.record.value : ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
            outlined: true
        }
    }
}
