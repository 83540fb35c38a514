import QtQuick
import Engine

// The title ribbon across the top of a panel or popup: red, or royal for something special.
Item {
    id: ribbon
    property string title: ""
    property bool royal: false
    implicitWidth: 460
    implicitHeight: 84
    // Laid across a popup's top, it is part of the panel and holds its touches (the popup's frame
    // says so); over a screen, what lies below it takes them.
    property bool partOfPanel: false
    // A title too long for the band widens it about its middle, up to this width, before it
    // shrinks: a long German or Russian title keeps its size. What the ribbon lies across, less
    // a margin that keeps the title clear of a close cross at its corner.
    property real room: parent ? parent.width - 2 * crossMargin : width
    readonly property real crossMargin: 24
    // The room the tails take at either end, which the title keeps clear of.
    readonly property real tailRoom: height * 66 / 68 * 0.8
    readonly property real drawnWidth: Math.max(width, Math.min(room, Math.ceil(natural.advanceWidth) + 2 * tailRoom))

    TextMetrics {
        id: natural
        font: caption.font
        text: caption.shown
    }
    Skin {
        x: (parent.width - width) / 2
        width: ribbon.drawnWidth
        height: parent.height
        art: ribbon.royal ? "ui/ribbon_blue.svg" : "ui/ribbon.svg"
        naturalWidth: 380
        naturalHeight: 68
        slice: [66, 0, 66, 0]
    }
    Pressable {
        x: (parent.width - width) / 2
        width: ribbon.drawnWidth
        height: parent.height
        visible: ribbon.partOfPanel
    }
    Label {
        id: caption
        // The title alone, for what may lie over the ribbon's edge but not over its words.
        objectName: ribbon.objectName.length > 0 ? ribbon.objectName + "Words" : ""
        x: (parent.width - ribbon.drawnWidth) / 2 + ribbon.tailRoom
        width: ribbon.drawnWidth - 2 * ribbon.tailRoom
        // The title's baseline lies near 40 of the ribbon's 68 units.
        y: 0
        height: parent.height * 0.86
        content: ribbon.title
        title: true
        // One line across the band: a long title shrinks rather than breaking out of it.
        wrapMode: Text.NoWrap
        font.pixelSize: Math.min(Theme.screenTitle, ribbon.height * 0.5)
        horizontalAlignment: Text.AlignHCenter
        color: Theme.shine
        outlined: true
    }
}
