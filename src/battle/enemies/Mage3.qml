import QtQuick
import Brindlemark

// TODO(feature): enemy species: Mage fights as a tinted stand-in until its own rig is drawn.
EnemyFigure {
    id: figure
    source: ":/art/cast/skeleton-b.svg"
    controller: "enemy/archer"
    tint: "#D0A8F8"
    Skeleton {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        fx: ["EnemyArrow", "EnemyFireArrow"]
        attackSounds: ["qrc:/sounds/arrow_shot.wav", "qrc:/sounds/arrow_shot.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
    }
}
