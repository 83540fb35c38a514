import QtQuick
import Engine

// A picture of the game's art, drawn sharp at its shown size. `override` replaces the picture
// without touching the template's own; `tint` and `grey` are drawn into it.
Image {
    id: picture
    // A path under the art folder, e.g. "icons/gold.svg".
    property string art: ""
    property string override: ""
    // "#RRGGBBAA" as the game writes colours, or empty.
    property string tint: ""
    property bool grey: false
    // Art drawn over this one, back to front, into the same picture at the same size: layers that
    // never move apart cost one picture's drawing in each frame instead of one each.
    property var over: []
    // Shown at the picture's own size rather than the size the layout gives it.
    property bool nativeSize: false

    readonly property string shownArt: override.length > 0 ? override : art
    readonly property string query: {
        let q = []
        if (tint.length > 0) q.push("tint=" + encodeURIComponent(tint))
        if (grey) q.push("grey=1")
        if (over.length > 0) q.push("over=" + encodeURIComponent(over.join(",")))
        return q.length > 0 ? "?" + q.join("&") : ""
    }

    readonly property size ownSize: nativeSize && shownArt.length > 0 ? Display.artSize(shownArt) : Qt.size(0, 0)
    Binding on width { when: picture.nativeSize; value: picture.ownSize.width }
    Binding on height { when: picture.nativeSize; value: picture.ownSize.height }

    source: shownArt.length > 0 ? Theme.art(shownArt + query) : ""
    sourceSize.width: Math.ceil(width * Display.pixelScale)
    sourceSize.height: Math.ceil(height * Display.pixelScale)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
    asynchronous: false
}
