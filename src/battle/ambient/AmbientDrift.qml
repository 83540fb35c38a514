pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The weather of a backdrop: specks that cross it, each on its own slow path, and come round again.
// Every speck starts somewhere along its path, so the sky is never empty; a seed from its index, not
// chance, spreads them. One animation of the game's clock, as every decoration has, drives them all;
// the drift places the specks from it for each frame that is drawn.
WeatherDrift {
    id: drift
    anchors.fill: parent
    property string art
    property int count: 12
    // The paths are taken from the field's size when the specks set off, so they wait for it.
    readonly property bool going: visible && width > 0 && height > 0

    NumberAnimation on clock {
        running: drift.going
        // The longest an animation runs, some 24 days.
        from: 0
        to: 2147483647
        duration: 2147483647
    }
    Repeater {
        model: drift.count
        Item {
            id: speck
            required property int index
            Component.onCompleted: drift.enlist(index, speck, picture, sway)
            Picture {
                id: picture
                anchors.fill: parent
                art: drift.art
                transform: Translate { id: sway }
            }
        }
    }
}
