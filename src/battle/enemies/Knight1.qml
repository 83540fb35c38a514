import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/knight-c.svg"
    controller: "enemy/melee"
    Knight {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/knight_attack_1.wav", "qrc:/sounds/knight_attack_2.wav"]
        critSounds: ["qrc:/sounds/knight_crit.wav", "qrc:/sounds/knight_crit_alt.wav"]
        castSounds: ["qrc:/sounds/knight_cast.wav", "qrc:/sounds/knight_cast_alt.wav"]
        fx: ["KnightRally"]
    }
}
