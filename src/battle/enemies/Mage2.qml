import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/mage-a.svg"
    controller: "enemy/mage"
    Mage {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        attackSounds: ["qrc:/sounds/mage_hex_attack_1.wav", "qrc:/sounds/mage_hex_attack_2.wav"]
        fx: ["MageHex", "MageHexCrit", "MageHexFall"]
        critSounds: ["qrc:/sounds/mage_hex_crit.wav", "qrc:/sounds/mage_hex_crit_alt.wav"]
        castSounds: ["qrc:/sounds/mage_hex_cast.wav", "qrc:/sounds/mage_hex_cast_alt.wav"]
    }
}
