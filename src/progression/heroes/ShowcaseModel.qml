import QtQuick
import Engine
import Brindlemark

// A hero's model in the showcase: its own rig, breathing in its idle as it does on the battlefield
// and now and then striking one of its blows or casting, standing on the bottom of the box it is given and as
// tall as the box allows.
Item {
    id: model
    // The rig under the art folder, "cast/arthur-0.svg".
    property string art: ""
    // The hero's animation controller, "hero/drogo".
    property string controller: "hero/melee"
    // The hero's kind, "Celeste": what its blows throw and show.
    property string kind: ""
    property bool mirror: false
    // The figure's height in rig units, with room for a raised weapon and a tall hat.
    readonly property real unitsTall: 250

    Rig {
        id: rig
        x: model.width / 2
        y: model.height - 6
        source: model.art.length > 0 ? ":/art/" + model.art : ""
        flipped: model.mirror
        unitScale: model.height / model.unitsTall
        Animator {
            id: motion
            controller: model.controller
        }
        ShowcasePose {
            animator: motion
            rig: rig
            kind: model.kind
        }
    }
}
