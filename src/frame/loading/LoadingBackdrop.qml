import QtQuick
import Engine

// The loading scene's moving backdrop: the meadow's layers drift slowly against each other, a
// looping scene in place of a film. Decoration only: nothing waits for it.
Item {
    id: backdrop
    // A screen at least twice as tall as wide fits the picture to its height.
    property bool fitVertically: false
    clip: true

    readonly property real pictureHeight: fitVertically ? height : Math.max(height, width * 1334 / 750)
    readonly property real pictureWidth: pictureHeight * 750 / 1334

    component Layer: Picture {
        property real drift: 0
        property int period: 9000
        width: backdrop.pictureWidth + 2 * Math.abs(drift)
        height: backdrop.pictureHeight
        anchors.bottom: parent.bottom
        fillMode: Image.Stretch
        x: (backdrop.width - width) / 2 + shift
        property real shift: 0
        SequentialAnimation on shift {
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: drift; duration: period; easing.type: Easing.InOutSine }
            NumberAnimation { from: drift; to: -drift; duration: 2 * period; easing.type: Easing.InOutSine }
            NumberAnimation { from: -drift; to: 0; duration: period; easing.type: Easing.InOutSine }
        }
    }

    Layer { art: "backdrops/meadow/sky.svg"; drift: 26; period: 14000 }
    Layer { art: "backdrops/meadow/far.svg"; drift: 10; period: 11000 }
    Layer { art: "backdrops/meadow/mid.svg"; drift: 18; period: 9000 }
    Layer { art: "backdrops/meadow/ground.svg"; drift: 0 }
}
