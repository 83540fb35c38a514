import QtQuick
import Engine

// A picture of the game's art, drawn sharp at its shown size. `override` replaces the picture
// without touching the template's own; `tint` and `grey` are drawn into it.
Image {
    id: picture
    // A picture takes no touch, so the search for a control under each touch passes it by; one
    // that holds a label or a control of its own says `enabled: true`.
    enabled: false
    // A path under the art folder, e.g. "icons/gold.svg".
    property string art: ""
    property string override: ""
    // "#RRGGBBAA" as the game writes colours, or empty.
    property string tint: ""
    property bool grey: false
    // In place of `art`: art drawn as one picture, back to front, at the same size. Layers that
    // never move apart cost one picture's drawing in each frame instead of one each; named in one
    // list, they change at once (two bindings would change one after the other, drawing a picture
    // of the old layers and the new between the two).
    property var layers: []
    // False for large pictures that come back seldom (the loading scene's): drawn again then,
    // rather than kept in the art's cache all the while.
    property bool kept: true
    // Shown at the picture's own size rather than the size the layout gives it.
    property bool nativeSize: false

    readonly property string shownArt: override.length > 0 ? override : layers.length > 0 ? layers[0] : art
    readonly property size ownSize: nativeSize && shownArt.length > 0 ? Display.artSize(shownArt) : Qt.size(0, 0)
    Binding on width { when: picture.nativeSize; value: picture.ownSize.width }
    Binding on height { when: picture.nativeSize; value: picture.ownSize.height }

    // Read from the properties themselves in one binding, so that one change asks for one
    // picture; built as text, since every picture on every screen evaluates it.
    source: {
        const shown = override.length > 0 ? override : layers.length > 0 ? layers[0] : art
        if (shown.length === 0) return ""
        let query = ""
        if (tint.length > 0) query += "&tint=" + encodeURIComponent(tint)
        if (grey) query += "&grey=1"
        if (layers.length > 1) query += "&over=" + encodeURIComponent(layers.slice(1).join(","))
        if (!kept) query += "&keep=0"
        return Theme.art(query.length > 0 ? shown + "?" + query.substring(1) : shown)
    }
    sourceSize.width: Math.ceil(width * Display.pixelScale)
    sourceSize.height: Math.ceil(height * Display.pixelScale)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    asynchronous: false
}
