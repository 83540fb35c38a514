import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/drogo-1.svg"
    controller: "hero/drogo"
    Drogo {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: false
        kind: 4
        phase: 1
        selectionSlot: 4
        skillsConfigKey: ["Drogo2.STRENGTH", "Drogo2.VITALITY", "Drogo2.EXECUTE", "Drogo2.BERSERK", "Drogo2.FRENZY", "Drogo2.WARCRY"]
        skillsIcons: ["skills/drogo-1.svg", "skills/drogo-2.svg", "skills/drogo-3.svg", "skills/drogo-4.svg", "skills/drogo-5.svg", "skills/drogo-6.svg"]
        activeSkillIcon: "skills/drogo-3.svg"
        attackSounds: ["qrc:/sounds/drogo_attack_1.wav", "qrc:/sounds/drogo_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/drogo_attack_2.wav", "qrc:/sounds/drogo_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/drogo_crit.wav", "qrc:/sounds/drogo_crit_alt.wav"]
        castSounds: ["qrc:/sounds/drogo_cast.wav", "qrc:/sounds/drogo_cast_alt.wav"]
        secondCastSounds: ["qrc:/sounds/drogo_cast_2.wav", "qrc:/sounds/drogo_cast_2_alt.wav"]
        passiveSounds: ["qrc:/sounds/drogo_passive.wav", "qrc:/sounds/drogo_passive_alt.wav"]
        normalAttack02Arc: "DrogoArc"
        activeSkillFx: "DrogoWhirl"
    }
}
