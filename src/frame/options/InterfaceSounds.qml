import QtQuick
import Engine
import Brindlemark

// The interface sounds of a scene: one player for each kind, all at the effects volume.
Node {
    id: sounds
    objectName: "InterfaceSounds"
    // Logic only: out of the search for a control under each touch.
    enabled: false

    SoundManager {
        buttonAudioSource: button
        popupAudioSource: popup
        infoAudioSource: info
        closePopupAudioSource: closePopup
        tapBottomAudioSource: navigation
        tapTopBottomAudioSource: topNavigation
        tapHeroAudioSource: selectHero
        perkUpgradeAudioSource: perkUpgrade
        perkUpgradeLockedAudioSource: perkUpgradeLocked
        perkUnlockBreakAudioSource: perkUnlockBreak
        runeUpgradeSuccessAudioSource: runeUpgradeSuccess
        runeUpgradeFailAudioSource: runeUpgradeFail
    }
    AudioSource { id: button; source: "qrc:/sounds/button.wav" }
    AudioSource { id: popup; source: "qrc:/sounds/popup.wav" }
    AudioSource { id: info; source: "qrc:/sounds/info.wav" }
    AudioSource { id: closePopup; source: "qrc:/sounds/close_popup.wav" }
    AudioSource { id: navigation; source: "qrc:/sounds/navigation.wav" }
    AudioSource { id: topNavigation; source: "qrc:/sounds/top_navigation.wav" }
    AudioSource { id: selectHero; source: "qrc:/sounds/select_hero.wav" }
    AudioSource { id: perkUpgrade; source: "qrc:/sounds/perk_upgrade.wav" }
    AudioSource { id: perkUpgradeLocked; source: "qrc:/sounds/perk_upgrade_locked.wav" }
    AudioSource { id: perkUnlockBreak; source: "qrc:/sounds/perk_unlock_break.wav" }
    AudioSource { id: runeUpgradeSuccess; source: "qrc:/sounds/rune_upgrade_success.wav" }
    AudioSource { id: runeUpgradeFail; source: "qrc:/sounds/rune_upgrade_fail.wav" }
}
