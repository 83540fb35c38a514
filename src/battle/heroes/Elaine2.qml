import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/elaine-2.svg"
    controller: "hero/elaine"
    Elaine {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        kind: 9
        phase: 2
        selectionSlot: 5
        skillsConfigKey: ["Elaine3.STRENGTH", "Elaine3.VITALITY", "Elaine3.VOLLEY", "Elaine3.LAKESONG", "Elaine3.MIST", "Elaine3.TIDE"]
        skillsIcons: ["skills/elaine-1.svg", "skills/elaine-2.svg", "skills/elaine-3.svg", "skills/elaine-4.svg", "skills/elaine-5.svg", "skills/elaine-6.svg"]
        activeSkillIcon: "skills/elaine-3.svg"
        attackSounds: ["qrc:/sounds/elaine_attack_1.wav"]
        secondAttackSounds: ["qrc:/sounds/elaine_attack_2.wav"]
        critSounds: ["qrc:/sounds/elaine_crit.wav", "qrc:/sounds/elaine_crit_alt.wav"]
        castSounds: ["qrc:/sounds/elaine_cast.wav"]
        secondCastSounds: ["qrc:/sounds/elaine_cast_2.wav"]
        passiveSounds: ["qrc:/sounds/elaine_passive.wav", "qrc:/sounds/elaine_passive_alt.wav"]
        bullet1: "ElaineBullet"
        bullet2: "ElaineBullet2"
        bulletCrit: "ElaineCritBullet"
    }
}
