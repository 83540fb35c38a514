import QtQuick
import Brindlemark

// TODO(feature): enemy species: Samurai fights as a tinted stand-in until its own rig is drawn.
EnemyFigure {
    id: figure
    source: ":/art/cast/goblin-c.svg"
    controller: "enemy/melee"
    tint: "#F0A8A0"
    Enemy {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
    }
}
