import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/pirate-b.svg"
    controller: "enemy/pirate"
    Pirate {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["PirateHook"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
