import QtQuick
import Brindlemark

// TODO(feature): enemy species: Mordred fights as a tinted stand-in until his own rig is drawn.
EnemyFigure {
    id: figure
    source: ":/art/cast/golem-c.svg"
    controller: "enemy/melee"
    tint: "#9080C0"
    Enemy {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
    }
}
