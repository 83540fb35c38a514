import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/circe-2.svg"
    controller: "hero/circe"
    Circe {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        kind: 8
        phase: 2
        selectionSlot: 3
        skillsConfigKey: ["Circe3.STRENGTH", "Circe3.VITALITY", "Circe3.HEX", "Circe3.CHARM", "Circe3.POTION", "Circe3.TRANSMUTE"]
        skillsIcons: ["skills/circe-1.svg", "skills/circe-2.svg", "skills/circe-3.svg", "skills/circe-4.svg", "skills/circe-5.svg", "skills/circe-6.svg"]
        activeSkillIcon: "skills/circe-3.svg"
        attackSounds: ["qrc:/sounds/circe_attack_1.wav", "qrc:/sounds/circe_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/circe_attack_2.wav", "qrc:/sounds/circe_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/circe_crit.wav", "qrc:/sounds/circe_crit_alt.wav"]
        castSounds: ["qrc:/sounds/circe_cast.wav", "qrc:/sounds/circe_cast_alt.wav"]
        secondCastSounds: ["qrc:/sounds/circe_cast_2.wav", "qrc:/sounds/circe_cast_2_alt.wav"]
        passiveSounds: ["qrc:/sounds/circe_passive.wav", "qrc:/sounds/circe_passive_alt.wav"]
        pfxBallPrefab1: "CirceOrb"
        pfxBallPrefab2: "CirceOrb2"
        critBallPrefab: "CirceCritOrb"
        activeFx1: "CirceCastOrb"
        activeFx2: "CirceCastOrb"
    }
}
