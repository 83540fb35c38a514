import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/samurai-b.svg"
    controller: "enemy/melee"
    Samurai {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/samurai_attack_1.wav", "qrc:/sounds/samurai_attack_2.wav"]
        critSounds: ["qrc:/sounds/samurai_crit.wav", "qrc:/sounds/samurai_crit_alt.wav"]
        castSounds: ["qrc:/sounds/samurai_cast.wav", "qrc:/sounds/samurai_cast_alt.wav"]
        fx: ["SamuraiKi"]
    }
}
