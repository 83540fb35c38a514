import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/golem-c.svg"
    controller: "enemy/melee"
    Golem {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_blunt.wav", "qrc:/sounds/hit_sword.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
