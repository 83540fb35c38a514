import QtQuick
import Engine
import Brindlemark

// One rune: its family stone in a frame of its rarity's colour, its stars and level. A tap selects
// it, a second tap at once equips or unequips it; an upward drag lifts it to a slot, while a
// sideways one leaves the list to scroll.
Item {
    id: card
    property var rune: ({})
    property Item dragLayer: null
    // The rune's id and the release point in the drag layer.
    signal dropped(string id, point at)
    signal tapped(string id)
    property bool lifted: false
    readonly property color rarityColor: Theme.rarity[rune.rarity !== undefined ? rune.rarity : 0]
    width: 132
    height: 150

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.slateDark
        border.width: card.rune.selected ? 6 : 4
        border.color: card.rune.selected ? Theme.gold : card.rarityColor
        opacity: card.lifted ? 0.4 : 1
        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: Theme.radius - 6
            color: card.rarityColor
            opacity: 0.25
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.height * 0.06
            width: card.height * 0.56
            height: width
            art: "runes/" + (card.rune.family || "ares") + ".svg"
        }
        RuneStars {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.height * 0.63
            rarity: card.rune.rarity || 0
            stars: card.rune.stars || 1
            size: Math.min(card.height * 0.13, (card.width - 16) / ((card.rune.rarity || 0) + 1))
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.height * 0.76
            width: parent.width - 12
            height: card.height * 0.2
            literal: true
            content: card.rune.level !== undefined ? String(card.rune.level) : ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
            outlined: true
        }
    }

    // What follows the pointer while the rune is lifted.
    Item {
        id: ghost
        parent: card.dragLayer ? card.dragLayer : card
        visible: card.lifted
        width: card.width
        height: card.height
        z: 100
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.slateDark
            border.width: 6
            border.color: Theme.gold
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 84
            height: 84
            art: "runes/" + (card.rune.family || "ares") + ".svg"
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        // Below this the gesture is still a tap; a lift needs more up than sideways.
        readonly property real liftDistance: 24
        property point start
        preventStealing: card.lifted
        onPressed: (mouse) => { start = Qt.point(mouse.x, mouse.y) }
        onPositionChanged: (mouse) => {
            const dx = mouse.x - start.x
            const dy = mouse.y - start.y
            if (!card.lifted && Math.abs(dy) >= liftDistance && Math.abs(dy) > Math.abs(dx))
                card.lifted = true
            if (card.lifted && card.dragLayer) {
                const p = card.mapToItem(card.dragLayer, mouse.x, mouse.y)
                ghost.x = p.x - ghost.width / 2
                ghost.y = p.y - ghost.height / 2
            }
        }
        onReleased: (mouse) => {
            if (!card.lifted) return
            card.lifted = false
            if (card.dragLayer)
                card.dropped(card.rune.id, card.mapToItem(card.dragLayer, mouse.x, mouse.y))
        }
        onCanceled: card.lifted = false
        onClicked: card.tapped(card.rune.id)
    }
}
