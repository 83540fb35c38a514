import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/edith-1.svg"
    controller: "hero/edith"
    Edith {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        kind: 10
        phase: 1
        selectionSlot: 5
        skillsConfigKey: ["Edith2.STRENGTH", "Edith2.VITALITY", "Edith2.BLADESTORM", "Edith2.BLEED", "Edith2.GUILE", "Edith2.FURY"]
        skillsIcons: ["skills/edith-1.svg", "skills/edith-2.svg", "skills/edith-3.svg", "skills/edith-4.svg", "skills/edith-5.svg", "skills/edith-6.svg"]
        activeSkillIcon: "skills/edith-3.svg"
        attackSounds: ["qrc:/sounds/edith_attack_1.wav", "qrc:/sounds/edith_attack_2.wav"]
        critSounds: ["qrc:/sounds/edith_crit.wav", "qrc:/sounds/edith_crit_alt.wav"]
        castSounds: ["qrc:/sounds/edith_cast.wav", "qrc:/sounds/edith_cast_2.wav"]
        passiveSounds: ["qrc:/sounds/edith_passive.wav", "qrc:/sounds/edith_passive_alt.wav"]
        arrowNormal: "EdithBolt"
        arrowCrit: "EdithCritBolt"
        arrowCast: "EdithCastBolt"
    }
}
