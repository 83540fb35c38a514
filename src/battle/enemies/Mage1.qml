import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/mage-c.svg"
    controller: "enemy/mage-pyromancer"
    Mage {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        attackSounds: ["qrc:/sounds/mage_fire_attack_1.wav", "qrc:/sounds/mage_fire_attack_2.wav"]
        fx: ["MageFireball", "MageFireballCrit", "MageFirestorm"]
        critSounds: ["qrc:/sounds/mage_fire_crit.wav", "qrc:/sounds/mage_fire_crit_alt.wav"]
        castSounds: ["qrc:/sounds/mage_fire_cast.wav", "qrc:/sounds/mage_fire_cast_alt.wav"]
    }
}
