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
    readonly property real windowLeft: Math.max(0, around.x - margin)
    readonly property real windowTop: Math.max(0, around.y - margin)
    readonly property real windowRight: Math.min(width, around.x + around.width + margin)
    readonly property real windowBottom: Math.min(height, around.y + around.height + margin)
    readonly property rect litWindow: {
        if (lit.width <= 0 || lit.height <= 0) return Qt.rect(0, 0, 0, 0)
        const left = Math.max(0, lit.x - margin), top = Math.max(0, lit.y - margin)
        const right = Math.min(width, lit.x + lit.width + margin), bottom = Math.min(height, lit.y + lit.height + margin)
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
        x: mask.windowLeft - 3
        y: mask.windowTop - 3
        width: mask.windowRight - mask.windowLeft + 6
        height: mask.windowBottom - mask.windowTop + 6
        radius: 16
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 3
        opacity: 0.8
    }
    Rectangle {
        objectName: mask.objectName + "LitWindow"
        visible: mask.shade > 0.5 && mask.lights
        x: mask.litWindow.x - 3
        y: mask.litWindow.y - 3
        width: mask.litWindow.width + 6
        height: mask.litWindow.height + 6
        radius: 16
        color: "transparent"
        border.color: Theme.goldLight
        border.width: 3
        opacity: 0.8
    }
}
