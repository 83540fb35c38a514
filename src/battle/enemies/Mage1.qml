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
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["MageFireball", "MageFireballCrit", "MageFirestorm"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
