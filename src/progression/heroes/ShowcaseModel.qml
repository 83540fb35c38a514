import QtQuick
import Engine

// A hero's model in the showcase: its own rig, breathing in its idle as it does on the battlefield,
// standing on the bottom of the box it is given and as tall as the box allows.
Item {
    id: model
    // The rig under the art folder, "cast/arthur-0.svg".
    property string art: ""
    property bool mirror: false
    // The figure's height in rig units, with room for a raised weapon and a tall hat.
    readonly property real unitsTall: 250

    Rig {
        x: model.width / 2
        y: model.height - 6
        source: model.art.length > 0 ? ":/art/" + model.art : ""
        flipped: model.mirror
        unitScale: model.height / model.unitsTall
        Animator {
            controller: "hero/melee"
        }
    }
}
