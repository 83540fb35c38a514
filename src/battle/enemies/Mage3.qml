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
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["MageShard", "MageShardCrit", "MageIcicle"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
