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
