import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/knight-a.svg"
    controller: "enemy/melee"
    Knight {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
    }
}
