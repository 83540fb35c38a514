import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/balrog-2.svg"
    controller: "hero/balrog"
    Balrog {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        kind: 7
        phase: 2
        selectionSlot: 2
        skillsConfigKey: ["Balrog3.STRENGTH", "Balrog3.VITALITY", "Balrog3.INFERNO", "Balrog3.STOKE", "Balrog3.EMBERS", "Balrog3.MAGMA"]
        skillsIcons: ["skills/balrog-1.svg", "skills/balrog-2.svg", "skills/balrog-3.svg", "skills/balrog-4.svg", "skills/balrog-5.svg", "skills/balrog-6.svg"]
        activeSkillIcon: "skills/balrog-3.svg"
        attackSounds: ["qrc:/sounds/balrog_attack_1.wav", "qrc:/sounds/balrog_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/balrog_attack_2.wav", "qrc:/sounds/balrog_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/balrog_crit.wav", "qrc:/sounds/balrog_crit_alt.wav"]
        castSounds: ["qrc:/sounds/balrog_cast.wav", "qrc:/sounds/balrog_cast_alt.wav"]
        secondCastSounds: ["qrc:/sounds/balrog_cast_2.wav", "qrc:/sounds/balrog_cast_2_alt.wav"]
        passiveSounds: ["qrc:/sounds/balrog_passive.wav", "qrc:/sounds/balrog_passive_alt.wav"]
        pfxBallPrefab: "BalrogFireball"
        pfxCritBallPrefab: "BalrogCritFireball"
        activeFxBall1: "BalrogBurn"
        activeFxBall2: "BalrogBurn2"
    }
}
