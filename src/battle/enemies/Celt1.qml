import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/celt-c.svg"
    controller: "enemy/melee"
    Celt {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
    }
}
