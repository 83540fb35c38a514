import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/atlas-0.svg"
    controller: "hero/melee"
    Atlas {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: false
        kind: 2
        phase: 0
        selectionSlot: 1
        skillsConfigKey: ["Atlas1.STRENGTH", "Atlas1.VITALITY", "Atlas1.DEFLECT", "Atlas1.BULWARK", "Atlas1.TREMOR", "Atlas1.QUAGMIRE"]
        skillsIcons: ["skills/atlas-1.svg", "skills/atlas-2.svg", "skills/atlas-3.svg", "skills/atlas-4.svg", "skills/atlas-5.svg", "skills/atlas-6.svg"]
        activeSkillIcon: "skills/atlas-3.svg"
        attackSounds: ["qrc:/sounds/atlas_attack_1.wav", "qrc:/sounds/atlas_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/atlas_attack_2.wav", "qrc:/sounds/atlas_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/atlas_crit.wav", "qrc:/sounds/atlas_crit_alt.wav"]
        castSounds: ["qrc:/sounds/atlas_cast.wav", "qrc:/sounds/atlas_cast_alt.wav"]
        secondCastSounds: ["qrc:/sounds/atlas_cast_2.wav", "qrc:/sounds/atlas_cast_2_alt.wav"]
        passiveSounds: ["qrc:/sounds/atlas_passive.wav", "qrc:/sounds/atlas_passive_alt.wav"]
        
    }
}
