import QtQuick
import Brindlemark

// Merlin at the back of the party: he never fights in the line, and nothing may target him.
HeroFigure {
    id: figure
    source: ":/art/cast/merlin-0.svg"
    controller: "hero/caster"
    bar.visible: false
    Merlin {
        animator: figure.animator
        audioSource: figure.voice
        uiContainer: figure.ui
        fighting: false
        ranged: true
        kind: 0
        phase: 0
        selectionSlot: 0
        skillsConfigKey: ["Merlin1.KNOWLEDGE", "Merlin1.AUTOCAST", "Merlin1.STARFALL", "Merlin1.ARCANA", "Merlin1.FOCUS", "Merlin1.WISDOM"]
        skillsIcons: ["skills/merlin-1.svg", "skills/merlin-2.svg", "skills/merlin-3.svg", "skills/merlin-4.svg", "skills/merlin-5.svg", "skills/merlin-6.svg"]
        activeSkillIcon: "skills/merlin-3.svg"
        boltPrefab: "MerlinBolt"
        critBoltPrefab: "MerlinCritBolt"
        launcherS2: "MerlinLauncher"
        launcherS3: "MerlinStarfall"
        skill3BallPrefabs: ["MerlinOrb", "MerlinOrbSage", "MerlinOrbArch"]
        attackSounds: ["qrc:/sounds/merlin_attack_1.wav", "qrc:/sounds/merlin_attack_1_alt.wav",
                       "qrc:/sounds/merlin_attack_2.wav", "qrc:/sounds/merlin_attack_2_alt.wav"]
        critSounds: ["qrc:/sounds/merlin_crit.wav", "qrc:/sounds/merlin_crit_alt.wav"]
    }
}
