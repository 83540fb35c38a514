import QtQuick
import Brindlemark

// TODO(feature): enemy species: Mordred's squire wears a goblin chief's rig until his own is drawn.
EnemyFigure {
    id: figure
    source: ":/art/cast/goblin-c.svg"
    controller: "enemy/melee"
    Enemy {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
    }
}
