import QtQuick
import Engine

// One building on its plot: the picture for its level, the scaffold while it is upgraded, the
// ring of its progress with the figure under it, and the badge of a finished upgrade. The item's
// origin is the plot's foot.
Item {
    id: building
    objectName: "MapBuilding" + (known ? record.id : "")
    // The building's record from the map's script.
    property var record: ({})
    property bool locked: false
    signal tapped(int id)

    readonly property bool known: record.id !== undefined

    // The effects the map's script plays: the flash of a collection, the work going on while it
    // produces or is upgraded, and twinkles where something waits for a tap.
    // They are made when one first plays (on the map's clock, or at a collection), never as the map
    // opens.
    function playCollect() { lights().playCollect() }
    function playStars() { lights().playStars() }
    function playOngoing() {
        const upgrading = known && record.scaffold
        const art = upgrading ? "map/fx-puff.svg" : (known ? record.icon : "")
        if (art.length === 0)
            return
        lights().playOngoing(art, upgrading)
    }
    function lights() {
        effectsMade.model = 1
        return effectsMade.itemAt(0)
    }

    // A twinkle at its place round the building, after its delay.
    component Twinkle: Picture {
        id: twinkle
        property int delay: 0
        width: 48
        height: 48
        // Drawn only while it plays.
        art: scale > 0 ? "map/fx-star.svg" : ""
        scale: 0
        visible: scale > 0
        function play() { twinkleFx.restart() }
        SequentialAnimation {
            id: twinkleFx
            PauseAnimation { duration: twinkle.delay }
            ParallelAnimation {
                NumberAnimation { target: twinkle; property: "scale"; from: 0; to: 1; duration: 260; easing.type: Easing.OutBack }
                NumberAnimation { target: twinkle; property: "rotation"; from: -30; to: 15; duration: 520 }
            }
            NumberAnimation { target: twinkle; property: "scale"; to: 0; duration: 300; easing.type: Easing.InQuad }
        }
    }

    // A wisp that rises from the roof and fades: the resource being made, or smoke of the work.
    component Wisp: Picture {
        id: wisp
        property int delay: 0
        property real drift: 0
        width: 44
        height: 44
        opacity: 0
        visible: opacity > 0
        function play(picture, wide) {
            art = picture
            width = wide ? 92 : 44
            height = wide ? 69 : 44
            wispFx.restart()
        }
        SequentialAnimation {
            id: wispFx
            PauseAnimation { duration: wisp.delay }
            ParallelAnimation {
                NumberAnimation { target: wisp; property: "opacity"; from: 0.95; to: 0; duration: 1300; easing.type: Easing.InQuad }
                NumberAnimation { target: wisp; property: "anchors.verticalCenterOffset"; from: 0; to: -70; duration: 1300; easing.type: Easing.OutQuad }
                NumberAnimation { target: wisp; property: "anchors.horizontalCenterOffset"; from: 0; to: wisp.drift; duration: 1300 }
                NumberAnimation { target: wisp; property: "scale"; from: 0.6; to: 1.15; duration: 1300 }
            }
        }
    }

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
            // Nothing until the map hands the building its record, which it does as it makes it.
            art: building.known ? building.record.art : ""
            grey: building.locked
            scale: face.down ? 0.96 : 1
        }
        Picture {
            anchors.fill: parent
            visible: building.known && building.record.scaffold
            art: building.known && building.record.scaffold ? "map/building-upgrading.svg" : ""
        }
        Picture {
            objectName: "BuildingLock" + (building.known ? building.record.id : "")
            visible: building.locked
            width: 90
            height: 90
            anchors.centerIn: parent
            art: building.locked ? "map/building-lock.svg" : ""
        }
    }

    // Where the loot of a collection sets off: the middle of the building.
    Item {
        id: heart
        objectName: "BuildingHeart" + (building.known ? building.record.id : "")
        y: -110
    }

    Item {
        id: effects
        visible: building.known && !building.locked
        Repeater {
            id: effectsMade
            model: 0
            Item {
                function playCollect() { collectFx.restart() }
                function playStars() {
                    for (const star of [star1, star2, star3, star4, star5])
                        star.play()
                }
                function playOngoing(art: string, upgrading: bool) {
                    for (const wisp of [wisp1, wisp2, wisp3])
                        wisp.play(art, upgrading)
                }
                Twinkle { id: star1; x: -104; y: -170; delay: 0 }
                Twinkle { id: star2; x: 50; y: -196; delay: 140 }
                Twinkle { id: star3; x: -36; y: -236; delay: 280 }
                Twinkle { id: star4; x: 70; y: -100; delay: 420 }
                Twinkle { id: star5; x: -112; y: -78; delay: 560 }
                Item {
                    id: roof
                    y: -130
                    Wisp { id: wisp1; anchors.centerIn: parent; delay: 0; drift: -70 }
                    Wisp { id: wisp2; anchors.centerIn: parent; delay: 380; drift: 60 }
                    Wisp { id: wisp3; anchors.centerIn: parent; delay: 760; drift: -20 }
                }
                Picture {
                    id: burst
                    x: -120
                    y: -230
                    width: 240
                    height: 240
                    art: opacity > 0 ? "map/fx-burst.svg" : ""
                    opacity: 0
                    visible: opacity > 0
                }
                ParallelAnimation {
                    id: collectFx
                    NumberAnimation { target: burst; property: "scale"; from: 0.35; to: 1.3; duration: 560; easing.type: Easing.OutCubic }
                    NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0; duration: 560; easing.type: Easing.InQuad }
                }
            }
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
