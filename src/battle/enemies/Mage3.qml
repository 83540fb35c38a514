import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/mage-b.svg"
    controller: "enemy/mage"
    Mage {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        attackSounds: ["qrc:/sounds/mage_frost_attack_1.wav", "qrc:/sounds/mage_frost_attack_2.wav"]
        fx: ["MageShard", "MageShardCrit", "MageIcicle"]
        critSounds: ["qrc:/sounds/mage_frost_crit.wav", "qrc:/sounds/mage_frost_crit_alt.wav"]
        castSounds: ["qrc:/sounds/mage_frost_cast.wav", "qrc:/sounds/mage_frost_cast_alt.wav"]
    }
}
