import QtQuick
import Engine

// A nine-sliced piece of the widget art, drawn sharp at the screen's scale. Margins are in the
// piece's own units. A pill (no top or bottom margin) is first scaled to the wanted height and then
// sliced across only.
Item {
    id: skin
    // A piece of art takes no touch, so the search for a control under each touch passes it by;
    // one that holds a label of its own says `enabled: true`.
    enabled: false
    property string art: ""
    property real naturalWidth: 100
    property real naturalHeight: 100
    // Left, top, right and bottom.
    property var slice: [0, 0, 0, 0]

    readonly property bool pill: slice[1] === 0 && slice[3] === 0
    // Piece units per design pixel: pills follow the height, other pieces keep their own size.
    readonly property real unit: pill ? height / naturalHeight : 1
    readonly property real k: Math.max(1, Display.pixelScale)

    BorderImage {
        source: skin.art.length > 0 ? Theme.art(skin.art + "?w=" + Math.round(skin.naturalWidth * skin.unit * skin.k)
                                                 + "&h=" + Math.round(skin.naturalHeight * skin.unit * skin.k)) : ""
        width: skin.width * skin.k
        height: skin.height * skin.k
        scale: 1 / skin.k
        transformOrigin: Item.TopLeft
        border.left: skin.slice[0] * skin.unit * skin.k
        border.top: skin.slice[1] * skin.unit * skin.k
        border.right: skin.slice[2] * skin.unit * skin.k
        border.bottom: skin.slice[3] * skin.unit * skin.k
        smooth: true
    }
}
