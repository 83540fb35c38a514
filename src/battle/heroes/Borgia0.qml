import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/borgia-0.svg"
    controller: "hero/melee"
    Borgia {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: false
        kind: 3
        phase: 0
        selectionSlot: 2
        skillsConfigKey: ["Borgia1.STRENGTH", "Borgia1.VITALITY", "Borgia1.SUNDER", "Borgia1.MOMENTUM", "Borgia1.PROD", "Borgia1.IRONHIDE"]
        skillsIcons: ["skills/borgia-1.svg", "skills/borgia-2.svg", "skills/borgia-3.svg", "skills/borgia-4.svg", "skills/borgia-5.svg", "skills/borgia-6.svg"]
        activeSkillIcon: "skills/borgia-3.svg"
        attackSounds: ["qrc:/sounds/borgia_attack_1.wav"]
        secondAttackSounds: ["qrc:/sounds/borgia_attack_2.wav"]
        critSounds: ["qrc:/sounds/borgia_crit.wav"]
        castSounds: ["qrc:/sounds/borgia_cast.wav"]
        secondCastSounds: ["qrc:/sounds/borgia_cast_2.wav"]
        passiveSounds: ["qrc:/sounds/borgia_passive.wav"]
        
    }
}
