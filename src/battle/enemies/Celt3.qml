import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/celt-b.svg"
    controller: "enemy/celt-chief"
    Celt {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["CeltTriskele", "CeltStream", "CeltBolt", "CeltFury"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
