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
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["MordredSlash", "MordredAura", "MordredWave"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
