import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/edith-2.svg"
    controller: "hero/edith"
    Edith {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        kind: 10
        phase: 2
        selectionSlot: 5
        skillsConfigKey: ["Edith3.STRENGTH", "Edith3.VITALITY", "Edith3.BLADESTORM", "Edith3.BLEED", "Edith3.GUILE", "Edith3.FURY"]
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
