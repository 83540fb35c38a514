import QtQuick
import Brindlemark

// TODO(feature): enemy species: Pirate fights with the common blows until its own moves are built.
EnemyFigure {
    id: figure
    source: ":/art/cast/pirate-a.svg"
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
