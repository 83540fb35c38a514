pragma ComponentBehavior: Bound
import QtQuick
import Engine

// A mask over the screen that leaves one window clear: dark where the step has nothing to say, and
// deaf there too, so that only what lies in the window hears. The director sets the window over
// the controls the step is about; `shade` says how dark the rest lies.
Item {
    id: mask
    property rect around: Qt.rect(0, 0, width, height)
    // The control the guide's hand points at; none when empty. Where it lies out of the window it
    // has a window of its own, so that what lies between the two stays dark and deaf.
    property rect lit: Qt.rect(0, 0, 0, 0)
    property real shade: 1
    // Room kept round the controls in the window.
    property real margin: 14
    // The windows' gold edges keep this far inside the screen and off its bars: a window round what
    // reaches the screen's edge or a bar is narrowed there. What spans the screen from side to side
    // has its window run on past both sides.
    readonly property int frameWidth: 3
    readonly property real edge: 6 + frameWidth
    readonly property real roomLeft: Display.safeLeft + edge
    readonly property real roomTop: Display.safeTop + edge
    readonly property real roomRight: width - Display.safeRight - edge
    readonly property real roomBottom: height - Display.safeBottom - edge
    // The sides (left, top, right, bottom) where a list's view cuts what the window lies round: the
    // window runs on past them with the list, as the director finds.
    property var runsOn: [false, false, false, false]
    // From `low` to `high` along one side to side, kept in the room from `from` to `to`, or in the
    // screen's `whole` where it spans the room or on a side where it runs on.
    function keep(low, high, from, to, whole, lowOn, highOn) {
        const across = low <= from && high >= to
        return [Math.max(across || lowOn ? 0 : from, low - margin), Math.min(across || highOn ? whole : to, high + margin)]
    }
    readonly property var windowAcross: keep(around.x, around.x + around.width, roomLeft, roomRight, width, runsOn[0], runsOn[2])
    readonly property var windowDown: keep(around.y, around.y + around.height, roomTop, roomBottom, height, runsOn[1], runsOn[3])
    readonly property real windowLeft: windowAcross[0]
    readonly property real windowTop: windowDown[0]
    readonly property real windowRight: Math.max(windowLeft, windowAcross[1])
    readonly property real windowBottom: Math.max(windowTop, windowDown[1])
    readonly property rect litWindow: {
        if (lit.width <= 0 || lit.height <= 0) return Qt.rect(0, 0, 0, 0)
        const [left, right] = keep(lit.x, lit.x + lit.width, roomLeft, roomRight, width, false, false)
        const [top, bottom] = keep(lit.y, lit.y + lit.height, roomTop, roomBottom, height, false, false)
        const inside = left >= windowLeft && top >= windowTop && right <= windowRight && bottom <= windowBottom
        return inside || right <= left || bottom <= top ? Qt.rect(0, 0, 0, 0) : Qt.rect(left, top, right - left, bottom - top)
    }
    readonly property bool lights: litWindow.width > 0

    // The dark round the window, less the hand's own window where there is one.
    function cut(r, hole) {
        if (hole.width <= 0 || hole.x >= r.x + r.width || hole.x + hole.width <= r.x ||
                hole.y >= r.y + r.height || hole.y + hole.height <= r.y)
            return [r]
        const top = Math.max(r.y, hole.y), bottom = Math.min(r.y + r.height, hole.y + hole.height)
        return [Qt.rect(r.x, r.y, r.width, top - r.y),
                Qt.rect(r.x, bottom, r.width, r.y + r.height - bottom),
                Qt.rect(r.x, top, hole.x - r.x, bottom - top),
                Qt.rect(hole.x + hole.width, top, r.x + r.width - hole.x - hole.width, bottom - top)]
    }
    readonly property var pieces: {
        const frame = [Qt.rect(0, 0, width, windowTop),
                        Qt.rect(0, windowBottom, width, height - windowBottom),
                        Qt.rect(0, windowTop, windowLeft, windowBottom - windowTop),
                        Qt.rect(windowRight, windowTop, width - windowRight, windowBottom - windowTop)]
        let all = []
        for (const r of frame)
            all = all.concat(cut(r, litWindow))
        return all.filter(r => r.width > 0 && r.height > 0)
    }

    component Piece: Item {
        id: piece
        property real shade: 1
        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: 0.7 * piece.shade
        }
        // Deaf where it is dark, between the bars of the safe area as every control lies: the dark
        // runs on under a notch or a gesture bar, where no finger reaches.
        Pressable {
            id: deaf
            y: Math.max(0, Display.safeTop - piece.y)
            width: parent.width
            height: Math.max(0, Math.min(piece.height, (piece.parent ? piece.parent.height : 0) - Display.safeBottom - piece.y) - deaf.y)
        }
    }

    Repeater {
        model: mask.pieces
        Piece {
            required property rect modelData
            shade: mask.shade
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
        }
    }

    // A thin gold edge round the window, so that the eye goes there.
    Rectangle {
        objectName: mask.objectName + "Window"
        visible: mask.shade > 0.5
        x: mask.windowLeft - mask.frameWidth
        y: mask.windowTop - mask.frameWidth
        width: mask.windowRight - mask.windowLeft + 2 * mask.frameWidth
        height: mask.windowBottom - mask.windowTop + 2 * mask.frameWidth
        radius: 16
        color: "transparent"
        border.color: Theme.goldLight
        border.width: mask.frameWidth
        opacity: 0.8
    }
    Rectangle {
        objectName: mask.objectName + "LitWindow"
        visible: mask.shade > 0.5 && mask.lights
        x: mask.litWindow.x - mask.frameWidth
        y: mask.litWindow.y - mask.frameWidth
        width: mask.litWindow.width + 2 * mask.frameWidth
        height: mask.litWindow.height + 2 * mask.frameWidth
        radius: 16
        color: "transparent"
        border.color: Theme.goldLight
        border.width: mask.frameWidth
        opacity: 0.8
    }
}
