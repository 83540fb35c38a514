import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/pirate-a.svg"
    controller: "enemy/pirate"
    Pirate {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/pirate_attack_1.wav", "qrc:/sounds/pirate_attack_2.wav"]
        fx: ["PirateHook"]
        critSounds: ["qrc:/sounds/pirate_crit.wav", "qrc:/sounds/pirate_crit_alt.wav"]
        castSounds: ["qrc:/sounds/pirate_cast.wav", "qrc:/sounds/pirate_cast_alt.wav"]
    }
}
