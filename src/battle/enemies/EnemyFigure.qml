import QtQuick
import Engine

// The body every enemy template shares: its rig facing the heroes, its animator and voice, and the
// health bar over its head. A template adds its species behaviour and wires it to these.
Rig {
    id: figure
    property string controller: "enemy/melee"
    property alias animator: motion
    property alias voice: voice
    property alias bar: healthBar
    property alias ui: overhead

    unitScale: 0.76
    flipped: true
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
    // The body's box, which the heroes' bursts and prods look for. Its top stays below the feet of
    // an enemy standing one place further back, so that a prod over the shoulder finds it.
    Collider {
        shape: Collider.Box
        offset: Qt.point(0, 2)
        size: Qt.size(3, 4)
    }
    Item {
        id: overhead
        x: figure.restBounds.x + figure.restBounds.width / 2
        y: figure.restBounds.y - 14
        // A bar moved clear of the buttons would stand there while its foe still walks in from beyond
        // the field's right edge: it waits until his middle is in sight. Not the bar itself, whose
        // own visibility a fall and a new life set.
        Item {
            visible: !healthBar.nearTop || figure.x + overhead.x < healthBar.field.rightEdge
            ProgressBar {
                id: healthBar
                // A boss, or a tall foe in a wave's upper place, may stand so tall that his bar
                // would go under the bars and buttons over the field, which then moves it clear.
                readonly property var field: figure.parent
                readonly property bool nearTop: field && field.barShiftX ? restTop < field.barsClearBelow : false
                // Its place at rest, in the field's coordinates.
                readonly property real restLeft: figure.x + overhead.x - width / 2
                readonly property real restTop: figure.y + overhead.y - height
                x: -width / 2 + (nearTop ? field.barShiftX(restLeft, restTop, width) : 0)
                y: -height + (nearTop ? field.barShiftY(restLeft, restTop, width) : 0)
                width: 84
                height: 17
                fill: "red"
            }
        }
        // Where a status effect's mark floats, over the health bar.
        Item {
            objectName: "StatusMarks"
            y: -healthBar.height - 32
        }
    }
}
