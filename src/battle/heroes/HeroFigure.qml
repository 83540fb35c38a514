pragma ComponentBehavior: Bound
import QtQuick
import Engine

// The body every hero template shares: its rig facing the enemies, its animator and voice, and the
// health bar over its head. A template adds its kind's behaviour and wires it to these.
Rig {
    id: figure
    property string controller: "hero/melee"
    property alias animator: motion
    property alias voice: voice
    property alias bar: healthBar
    property alias ui: overhead

    unitScale: 0.76
    // Nothing in a figure takes a touch: touches pass it by without visiting its parts.
    enabled: false

    Animator {
        id: motion
        controller: figure.controller
    }
    AudioSource {
        id: voice
        capped: true
    }
    Item {
        id: overhead
        // The hero's rank, shown as a row of stars over the health bar; none for Merlin.
        property int stars: 0
        x: figure.restBounds.x + figure.restBounds.width / 2
        y: figure.restBounds.y - 14
        Row {
            objectName: "UIstars"
            visible: overhead.stars > 0
            x: -width / 2
            y: -healthBar.height - height - 2
            spacing: 1
            Repeater {
                model: 6
                Picture {
                    id: star
                    required property int index
                    width: 13
                    height: 13
                    art: star.index < overhead.stars ? "icons/star.svg" : "icons/star_empty.svg"
                }
            }
        }
        ProgressBar {
            id: healthBar
            // Named after the hero (the kind, as the figure is), so that a script can tell what
            // lies over it.
            objectName: figure.objectName + "HealthBar"
            x: -width / 2
            y: -height
            width: 84
            height: 17
            fill: "green"
        }
        // Where a status effect's mark floats, clear of the stars.
        Item {
            objectName: "StatusMarks"
            y: -healthBar.height - 13 - 34
        }
    }
}
