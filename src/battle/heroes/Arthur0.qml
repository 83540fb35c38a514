import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/arthur-0.svg"
    Arthur {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        kind: 1
        phase: 0
        selectionSlot: 1
        skillsConfigKey: ["Arthur1.STRENGTH", "Arthur1.VITALITY", "Arthur1.EXCALIBUR", "Arthur1.AEGIS", "Arthur1.RECOVERY", "Arthur1.BRAWL"]
        skillsIcons: ["skills/arthur-1.svg", "skills/arthur-2.svg", "skills/arthur-3.svg", "skills/arthur-4.svg", "skills/arthur-5.svg", "skills/arthur-6.svg"]
        activeSkillIcon: "skills/arthur-3.svg"
        attackSounds: ["qrc:/sounds/arthur_attack_1.wav", "qrc:/sounds/arthur_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/arthur_attack_2.wav", "qrc:/sounds/arthur_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/arthur_crit.wav", "qrc:/sounds/arthur_crit_alt.wav"]
        castSounds: ["qrc:/sounds/arthur_cast.wav", "qrc:/sounds/arthur_cast_alt.wav"]
        secondCastSounds: ["qrc:/sounds/arthur_cast_2.wav"]
        passiveSounds: ["qrc:/sounds/arthur_passive.wav", "qrc:/sounds/arthur_passive_alt.wav"]
    }
}
