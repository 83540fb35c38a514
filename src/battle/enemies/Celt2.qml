import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/celt-a.svg"
    controller: "enemy/celt-champion"
    Celt {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["CeltTriskele", "CeltStream", "CeltBolt"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
