import QtQuick
import Engine

// The panels that screens are made of: "panel" (slate with gold corners), "parchment", "popup"
// (heavier gold, for popups), "card" (a parchment row of a list), "well" (a dark well) and
// "unaffordableWell" (the well of a price that cannot be paid, greyed under its red).
Item {
    id: frame
    property string variant: "panel"
    default property alias content: inner.data

    readonly property var pieces: ({
        panel: ["ui/panel.svg", 204, 170, 40, 40, 40, 44],
        parchment: ["ui/panel_parchment.svg", 204, 170, 40, 40, 40, 44],
        popup: ["ui/popup.svg", 304, 270, 48, 48, 48, 54],
        card: ["ui/card_parchment.svg", 200, 124, 20, 20, 20, 28],
        well: ["ui/well.svg", 120, 80, 16, 16, 16, 16],
        unaffordableWell: ["ui/well_unaffordable.svg", 120, 80, 16, 16, 16, 16],
        toast: ["ui/toast.svg", 240, 100, 30, 30, 30, 34]
    })
    readonly property var piece: pieces[variant]
    // The slate and night faces that a list may lie on: where the face runs down its piece (top
    // and foot) and its gradient's stops, as drawn.
    readonly property var faces: ({
        panel: [8, 156, [[0, "#394B6E"], [1, "#141C30"]]],
        popup: [10, 254, [[0, "#394B6E"], [0.5, "#24335A"], [1, "#141C30"]]],
        well: [1, 79, [[0, "#141C30"], [1, "#0C1222"]]]
    })

    readonly property bool hasFace: faces[variant] !== undefined

    // The colour of that face at height `y` of the frame, its piece sliced and stretched as drawn:
    // what a list's fade there melts into.
    function faceAt(y: real): color {
        const face = faces[variant]
        const natural = piece[2], top = piece[4], foot = piece[6]
        const middle = Math.max(1, height - top - foot)
        const at = y < top ? y
                 : y > height - foot ? natural - (height - y)
                 : top + (y - top) * (natural - top - foot) / middle
        const t = Math.max(0, Math.min(1, (at - face[0]) / (face[1] - face[0])))
        const stops = face[2]
        let i = 1
        while (i < stops.length - 1 && stops[i][0] < t) ++i
        const a = stops[i - 1], b = stops[i]
        return Qt.tint(a[1], Qt.alpha(b[1], (t - a[0]) / (b[0] - a[0])))
    }
    // A popup's panel holds the touches between its controls, so that a tap on it never reaches
    // the dim below, which would close the popup and lose what the player was doing there.
    readonly property bool holdsTouches: variant === "popup"

    Skin {
        anchors.fill: parent
        art: frame.piece[0]
        naturalWidth: frame.piece[1]
        naturalHeight: frame.piece[2]
        slice: [frame.piece[3], frame.piece[4], frame.piece[5], frame.piece[6]]
    }
    Pressable {
        anchors.fill: parent
        visible: frame.holdsTouches
    }
    Item {
        id: inner
        anchors.fill: parent
    }
    // Its title ribbon, which rises above it, holds them too (the one of its parts that says it
    // can be part of a panel).
    Component.onCompleted: {
        if (!holdsTouches) return
        for (let i = 0; i < inner.children.length; ++i)
            if (inner.children[i].partOfPanel !== undefined) inner.children[i].partOfPanel = true
    }
}
