import QtQuick
import Brindlemark

EnemyFigure {
    id: figure
    source: ":/art/cast/dwarf-a.svg"
    controller: "enemy/dwarf"
    Dwarf {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        attackSounds: ["qrc:/sounds/dwarf_attack_1.wav", "qrc:/sounds/dwarf_attack_2.wav"]
        fx: ["DwarfSlam", "DwarfShout"]
        critSounds: ["qrc:/sounds/dwarf_crit.wav", "qrc:/sounds/dwarf_crit_alt.wav"]
        castSounds: ["qrc:/sounds/dwarf_cast.wav", "qrc:/sounds/dwarf_cast_alt.wav"]
    }
}
