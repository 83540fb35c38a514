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
        attackSounds: ["qrc:/sounds/celt_attack_1.wav", "qrc:/sounds/celt_attack_2.wav"]
        fx: ["CeltTriskele", "CeltStream", "CeltBolt", "CeltFury"]
        critSounds: ["qrc:/sounds/celt_crit.wav", "qrc:/sounds/celt_crit_alt.wav"]
        castSounds: ["qrc:/sounds/celt_cast.wav", "qrc:/sounds/celt_cast_alt.wav"]
    }
}
