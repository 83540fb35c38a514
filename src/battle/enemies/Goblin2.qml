import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/goblin-a.svg"
    controller: "enemy/goblin-chief"
    Goblin {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        fx: ["GoblinGrowth", "GoblinThorns"]
        attackSounds: ["qrc:/sounds/goblin_attack_1.wav", "qrc:/sounds/goblin_attack_2.wav"]
        critSounds: ["qrc:/sounds/goblin_crit.wav", "qrc:/sounds/goblin_crit_alt.wav"]
        castSounds: ["qrc:/sounds/goblin_cast.wav", "qrc:/sounds/goblin_cast_alt.wav"]
    }
}
