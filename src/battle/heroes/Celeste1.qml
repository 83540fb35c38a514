import QtQuick
import Brindlemark

HeroFigure {
    id: figure
    source: ":/art/cast/celeste-1.svg"
    controller: "hero/celeste"
    Celeste {
        animator: figure.animator
        audioSource: figure.voice
        healthBar: figure.bar
        uiContainer: figure.ui
        ranged: true
        kind: 6
        phase: 1
        selectionSlot: 3
        skillsConfigKey: ["Celeste2.STRENGTH", "Celeste2.VITALITY", "Celeste2.STARSHOT", "Celeste2.ECHO", "Celeste2.SPLIT", "Celeste2.HAWKEYE"]
        skillsIcons: ["skills/celeste-1.svg", "skills/celeste-2.svg", "skills/celeste-3.svg", "skills/celeste-4.svg", "skills/celeste-5.svg", "skills/celeste-6.svg"]
        activeSkillIcon: "skills/celeste-3.svg"
        attackSounds: ["qrc:/sounds/celeste_attack_1.wav", "qrc:/sounds/celeste_attack_1_alt.wav"]
        secondAttackSounds: ["qrc:/sounds/celeste_attack_2.wav", "qrc:/sounds/celeste_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/celeste_crit.wav", "qrc:/sounds/celeste_crit_alt.wav"]
        castSounds: ["qrc:/sounds/celeste_cast.wav", "qrc:/sounds/celeste_cast_alt.wav"]
        secondCastSounds: ["qrc:/sounds/celeste_cast_2.wav", "qrc:/sounds/celeste_cast_2_alt.wav"]
        passiveSounds: ["qrc:/sounds/celeste_passive.wav", "qrc:/sounds/celeste_passive_alt.wav"]
        arrowPrefab1: "CelesteArrow"
        arrowPrefab2: "CelesteArrow2"
        critArrowPrefab: "CelesteCritArrow"
    }
}
