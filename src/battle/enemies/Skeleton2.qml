import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/skeleton-a.svg"
    controller: "enemy/archer"
    Skeleton {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        attackSounds: ["qrc:/sounds/arrow_shot.wav", "qrc:/sounds/arrow_shot.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
        fx: ["EnemyArrow", "EnemyFireArrow"]
    }
}
