import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/goblin-b.svg"
    controller: "enemy/goblin-chief"
    Goblin {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        fx: ["GoblinGrowth", "GoblinThorns"]
        attackSounds: ["qrc:/sounds/hit_blunt.wav", "qrc:/sounds/hit_sword.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
