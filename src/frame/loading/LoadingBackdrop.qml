import QtQuick
import Engine

// The loading scene's moving backdrop: the valley's layers drift slowly against each other, a
// looping scene in place of a film. Decoration only: nothing waits for it.
Item {
    id: backdrop
    // A screen at least twice as tall as wide fits the picture to its height.
    property bool fitVertically: false
    clip: true

    readonly property real pictureHeight: fitVertically ? height : Math.max(height, width * 1334 / 750)
    readonly property real pictureWidth: pictureHeight * 750 / 1334

    component Layer: Picture {
        id: layer
        property real drift: 0
        property int period: 9000
        property real shift
        // The backdrop itself: the layers take their size from it.
        property var area
        width: area.pictureWidth + 2 * Math.abs(drift)
        height: area.pictureHeight
        anchors.bottom: parent.bottom
        fillMode: Image.Stretch
        // Shown again only after a restart: four pictures the size of the screen, 9 MB.
        kept: false
        x: (area.width - width) / 2 + shift
        SequentialAnimation {
            running: layer.drift !== 0
            loops: Animation.Infinite
            NumberAnimation { target: layer; property: "shift"; from: 0; to: layer.drift; duration: layer.period; easing.type: Easing.InOutSine }
            NumberAnimation { target: layer; property: "shift"; from: layer.drift; to: -layer.drift; duration: 2 * layer.period; easing.type: Easing.InOutSine }
            NumberAnimation { target: layer; property: "shift"; from: -layer.drift; to: 0; duration: layer.period; easing.type: Easing.InOutSine }
        }
    }

    Layer { area: backdrop; art: "loading/sky.svg"; drift: 24; period: 15000 }
    Layer { area: backdrop; art: "loading/far.svg"; drift: 9; period: 12000 }
    Layer { area: backdrop; art: "loading/mid.svg"; drift: 16; period: 9500 }
    Layer { area: backdrop; art: "loading/near.svg"; drift: 22; period: 8000 }
}
