import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/skeleton-c.svg"
    controller: "enemy/archer"
    Skeleton {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        attackSounds: ["qrc:/sounds/skeleton_attack_1.wav", "qrc:/sounds/skeleton_attack_2.wav"]
        critSounds: ["qrc:/sounds/skeleton_crit.wav", "qrc:/sounds/skeleton_crit_alt.wav"]
        castSounds: ["qrc:/sounds/skeleton_cast.wav", "qrc:/sounds/skeleton_cast_alt.wav"]
        fx: ["EnemyArrow", "EnemyFireArrow"]
    }
}
