import QtQuick
import Engine
import Brindlemark

// One rune: its family stone in a frame of its rarity's colour, its stars and level. A tap selects
// it, a second tap at once equips or unequips it; a drag lifts it to a slot, while a level one
// along the bag leaves the bag to scroll.
Item {
    id: card
    property var rune: ({})
    property Item dragLayer: null
    // The rune's id and the release point in the drag layer.
    signal dropped(string id, point at)
    signal tapped(string id)
    // The rune left its place under the finger; `landed` follows when it is let go anywhere.
    signal liftedUp(string id)
    signal landed()
    property bool lifted: false
    // A card in the bag shares its gestures with the bag's sideways scroll; one in a slot does not.
    property bool inBag: false
    // A popup on a short screen writes the level beside a smaller card, at the size of its text.
    property bool showsLevel: true
    // Where a finger holds the card, in its own coordinates, so that the bag can tell its scroll
    // from a lift.
    readonly property bool held: touch.pressed
    readonly property point heldAt: touch.start
    width: 132
    height: 150

    readonly property var rarityWords: ["common", "uncommon", "rare", "supreme", "epic", "legendary"]
    readonly property string rarityWord: rarityWords[rune.rarity !== undefined ? rune.rarity : 0]
    // The level keeps a line of the caption's height under the stars, the stone taking what is
    // left (in Russian the card writes the word short, which the wider lines write in full); a
    // card that does not show its level gives the stone three quarters of its height.
    readonly property real levelHeight: 26
    readonly property real starSize: Math.min(height * 0.12, (width - 8) / ((rune.rarity || 0) + 1))
    readonly property real squareSize: showsLevel ? Math.min(width, height - levelHeight - starSize + 2)
                                                  : Math.min(width, height * 0.76)
    // A card without a rune (an empty slot's, a closed popup's) draws no stone: it is not shown.
    readonly property bool known: rune.family !== undefined

    Item {
        id: face
        anchors.fill: parent
        opacity: card.lifted ? 0.4 : 1
        Item {
            id: square
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.squareSize
            height: card.squareSize
            Picture { anchors.fill: parent; art: card.rune.equipped ? "runes/frame-equipped.svg" : "runes/frame-unequipped.svg" }
            Picture {
                id: stone
                anchors.centerIn: parent
                width: parent.width * 0.76
                height: width
                art: card.known ? "runes/stone-" + card.rarityWord + ".svg" : ""
            }
            Picture {
                anchors.centerIn: parent
                width: stone.width * 0.72
                height: width
                art: card.known ? "runes/" + card.rune.family + ".svg" : ""
            }
            Picture { visible: !!card.rune.selected; anchors.fill: parent; art: card.rune.selected ? "runes/frame-selected.svg" : "" }
            // The glow of an upgrade roll, while its banner shows.
            Picture { visible: !!card.rune.glow; anchors.centerIn: parent; width: parent.width * 1.18; height: width; opacity: 0.8; art: card.rune.glow ? "runes/frame-selected.svg" : "" }
        }
        RuneStars {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.squareSize - 2
            rarity: card.rune.rarity || 0
            stars: card.rune.stars || 1
            size: card.starSize
        }
        Label {
            visible: card.showsLevel
            // It may reach a little into the gaps beside the card, as a slot's and the bag's leave.
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.height - card.levelHeight
            width: parent.width + 8
            height: card.levelHeight
            literal: true
            content: card.rune.level !== undefined ? Localizer.tr("runes.card_level").replace("{0}", card.rune.level) : ""
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
            color: Theme.rarity[card.rune.rarity || 0]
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
        // Drawn only while the rune is lifted.
        Picture {
            id: ghostStone
            anchors.centerIn: parent
            width: card.squareSize * 0.9
            height: width
            art: card.lifted && card.known ? "runes/stone-" + card.rarityWord + ".svg" : ""
        }
        Picture {
            anchors.centerIn: parent
            width: ghostStone.width * 0.72
            height: width
            art: card.lifted && card.known ? "runes/" + card.rune.family + ".svg" : ""
        }
    }

    // A drag along the bag is level while it goes further sideways than up or down: only such a
    // drag scrolls the bag, and any other lifts the rune. A narrow bag beside the actions takes only
    // the flatter drags, those that rise or fall less than half as far as they go sideways, so that
    // a rune heading far sideways to a slot beyond its end lifts too.
    property bool narrowBag: false
    function level(dx, dy) {
        return (narrowBag ? 2 : 1) * Math.abs(dy) < Math.abs(dx)
    }
    // The bag's list. A narrow bag leaves its scroll to the card a finger holds, which scrolls it
    // along a level drag and may still lift the rune when the drag turns up towards the slots.
    property Flickable bag: null
    // The screen's panel, whose clock times a swipe along the narrow bag.
    property RunesPanel owner: null
    // The card's own scroll of the bag came to rest without a glide, which the bag does not report.
    signal scrolled()

    // Puts what follows the pointer under it, at a point in the card's coordinates.
    function follow(x, y) {
        const p = card.mapToItem(card.dragLayer, x, y)
        ghost.x = p.x - ghost.width / 2
        ghost.y = p.y - ghost.height / 2
    }
    function lift() {
        card.lifted = true
        card.liftedUp(card.rune.id)
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        // Below this the gesture is still a tap; in the bag, once the finger is this far off, a
        // drag that is not level lifts the rune (a level one the bag has taken by then), while a
        // slot's card follows the finger at once, any way.
        readonly property real liftDistance: 50
        readonly property real slotLiftDistance: 6
        property point start
        // In a narrow bag the card keeps the touch and scrolls the bag itself: a drag that sets off
        // level and turns up towards the slots before the finger is `turnStretch` off still lifts
        // the rune, as a drag heading that way from the start does, and the bag goes back to where
        // it stood. Later turns, and turns down, keep scrolling.
        readonly property bool scrollsBag: card.narrowBag && card.inBag && !!card.bag && !!card.dragLayer && !!card.owner
        readonly property real turnStretch: 100
        // Where the press was in the bag, and where the bag stood then; whether this drag scrolls
        // it, and how fast the finger went along it at its last moves, in pixels a second.
        property point bagPress
        property real bagFrom: 0
        property bool scrolling: false
        // The press came while the bag still glided from an earlier swipe: like a press on any
        // flicked list, it only stops the glide. It neither picks the rune nor lifts it, though the
        // finger may go on to scroll the bag from where it stopped.
        property bool stopsGlide: false
        property real lastX: 0
        property real lastAt: 0
        property real speed: 0
        // A finger held still this long before it lets go sets the bag down where it is.
        readonly property real stillSeconds: 0.1
        preventStealing: card.lifted || scrollsBag
        onPressed: (mouse) => {
            start = Qt.point(mouse.x, mouse.y)
            scrolling = false
            stopsGlide = false
            if (!scrollsBag) return
            if (card.bag.flicking) {
                stopsGlide = true
                card.bag.cancelFlick()
            }
            bagPress = card.mapToItem(card.bag, mouse.x, mouse.y)
            bagFrom = card.bag.contentX
            // Timed from its first move.
            lastAt = -1
            speed = 0
        }
        // A move in a narrow bag: scrolls it, lifts the rune, or waits to tell which.
        function steer(mouse) {
            const p = card.mapToItem(card.bag, mouse.x, mouse.y)
            const dx = p.x - bagPress.x
            const dy = p.y - bagPress.y
            const far = dx * dx + dy * dy
            const lifts = !stopsGlide && !card.level(dx, dy) && far >= liftDistance * liftDistance
            if (scrolling && lifts && dy < 0 && far <= turnStretch * turnStretch) {
                card.bag.contentX = bagFrom
                scrolling = false
                card.lift()
                return
            }
            if (!scrolling) {
                const reach = Qt.styleHints.startDragDistance
                if (lifts) card.lift()
                else if (far > reach * reach && card.level(dx, dy)) scrolling = true
                if (!scrolling) return
            }
            // Moves come about a frame apart; two in one frame count as one.
            const now = card.owner.clockSeconds()
            const seconds = now - lastAt
            if (lastAt < 0) {
                lastX = p.x
                lastAt = now
            } else if (seconds > 0) {
                speed = (speed + (p.x - lastX) / seconds) / 2
                lastX = p.x
                lastAt = now
            }
            const end = Math.max(card.bag.originX, card.bag.originX + card.bag.contentWidth - card.bag.width)
            card.bag.contentX = Math.max(card.bag.originX, Math.min(end, bagFrom - dx))
        }
        onPositionChanged: (mouse) => {
            if (scrollsBag && !card.lifted) {
                steer(mouse)
            } else {
                const dx = mouse.x - start.x
                const dy = mouse.y - start.y
                // The still copies in the popups have no layer to be lifted into.
                const reach = card.inBag ? liftDistance : slotLiftDistance
                if (card.dragLayer && !card.lifted && dx * dx + dy * dy >= reach * reach
                        && (!card.inBag || !card.level(dx, dy)))
                    card.lift()
            }
            if (card.lifted && card.dragLayer)
                card.follow(mouse.x, mouse.y)
        }
        onReleased: (mouse) => {
            if (scrolling) {
                // The bag glides on as it would under its own scroll, unless the finger stopped.
                if (card.owner.clockSeconds() - lastAt < stillSeconds && speed !== 0)
                    card.bag.flick(speed, 0)
                else
                    card.scrolled()
                return
            }
            if (stopsGlide) card.scrolled()
            if (!card.lifted) return
            card.lifted = false
            card.landed()
            if (card.dragLayer)
                card.dropped(card.rune.id, card.mapToItem(card.dragLayer, mouse.x, mouse.y))
        }
        onCanceled: {
            if (scrolling) card.scrolled()
            scrolling = false
            if (!card.lifted) return
            card.lifted = false
            card.landed()
        }
        onClicked: if (!scrolling && !stopsGlide) card.tapped(card.rune.id)
    }
}
