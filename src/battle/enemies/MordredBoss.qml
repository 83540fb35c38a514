import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/mordred.svg"
    controller: "enemy/mordred"
    Mordred {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/mordred_attack_1.wav", "qrc:/sounds/mordred_attack_2.wav"]
        fx: ["MordredSlash", "MordredAura", "MordredWave"]
        critSounds: ["qrc:/sounds/mordred_crit.wav", "qrc:/sounds/mordred_crit_alt.wav"]
        castSounds: ["qrc:/sounds/mordred_cast.wav", "qrc:/sounds/mordred_cast_alt.wav"]
    }
}
