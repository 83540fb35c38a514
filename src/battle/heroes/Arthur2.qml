import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/arthur-2.svg"
    Arthur {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        kind: 1
        phase: 2
        selectionSlot: 1
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_sword.wav"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
