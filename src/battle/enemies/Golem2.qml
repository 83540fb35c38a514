import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/golem-a.svg"
    controller: "enemy/melee"
    Golem {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/golem_attack_1.wav", "qrc:/sounds/golem_attack_2.wav"]
        critSounds: ["qrc:/sounds/golem_crit.wav", "qrc:/sounds/golem_crit_alt.wav"]
        castSounds: ["qrc:/sounds/golem_cast.wav", "qrc:/sounds/golem_cast_alt.wav"]
        fx: ["GolemAwakening"]
    }
}
