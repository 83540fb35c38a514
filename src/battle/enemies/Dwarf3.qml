import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/dwarf-b.svg"
    controller: "enemy/dwarf"
    Dwarf {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/hit_sword.wav", "qrc:/sounds/hit_blunt.wav"]
        fx: ["DwarfSlam", "DwarfShout"]
        critSounds: ["qrc:/sounds/crit.wav"]
        castSounds: ["qrc:/sounds/skill_cast.wav"]
    }
}
