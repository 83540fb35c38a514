import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/danzo-1.svg"
    controller: "hero/melee"
    Danzo {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: false
        kind: 5
        phase: 1
        selectionSlot: 4
        skillsConfigKey: ["Danzo2.STRENGTH", "Danzo2.VITALITY", "Danzo2.HEMORRHAGE", "Danzo2.FINISHER", "Danzo2.BASH", "Danzo2.SHADOW"]
        skillsIcons: ["skills/danzo-1.svg", "skills/danzo-2.svg", "skills/danzo-3.svg", "skills/danzo-4.svg", "skills/danzo-5.svg", "skills/danzo-6.svg"]
        activeSkillIcon: "skills/danzo-3.svg"
        attackSounds: ["qrc:/sounds/danzo_attack_1.wav", "qrc:/sounds/danzo_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/danzo_attack_2.wav", "qrc:/sounds/danzo_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/danzo_crit.wav", "qrc:/sounds/danzo_crit_alt.wav"]
        castSounds: ["qrc:/sounds/danzo_cast.wav", "qrc:/sounds/danzo_cast_2.wav"]
        passiveSounds: ["qrc:/sounds/danzo_passive.wav", "qrc:/sounds/danzo_passive_alt.wav"]
        smoke: "DanzoSmoke"
    }
}
