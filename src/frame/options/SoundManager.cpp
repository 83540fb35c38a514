/*
 * Keeps one audio source for each kind of interface sound and plays the one asked for. PlaySound
 * is static and goes through the singleton, while the effects volume arrives from Options and is
 * handed to every source present.
 */
#include "SoundManager.h"

#include "Options.h"

void SoundManager::onStart()
{
    // The event reports only later changes, so the saved volume has to be applied once at the
    // start.
    OnChangeEffectsVolume(Options::effectsVolume());
    Options::onChangeEffectsVolume.connect(lifetime(),
                                           [this](float volume) { OnChangeEffectsVolume(volume); });
}

void SoundManager::onDestroy()
{
    Options::onChangeEffectsVolume.disconnect(lifetime());
    BaseSingleton::onDestroy();
}

engine::AudioSource* SoundManager::player(SoundType soundType) const
{
    // The switch has no default, so a compiler can warn about a kind without a case.
    switch (soundType) {
    case SoundType::Button:
        return buttonAudioSource;
    case SoundType::Popup:
        return popupAudioSource;
    case SoundType::Info:
        return infoAudioSource;
    case SoundType::ClosePopup:
        return closePopupAudioSource;
    case SoundType::Navigation:
        return tapBottomAudioSource;
    case SoundType::TopNavigation:
        return tapTopBottomAudioSource;
    case SoundType::SelectHero:
        return tapHeroAudioSource;
    case SoundType::PerkUpgrade:
        return perkUpgradeAudioSource;
    case SoundType::PerkUpgradeLocked:
        return perkUpgradeLockedAudioSource;
    case SoundType::PerkUnlockBreak:
        return perkUnlockBreakAudioSource;
    case SoundType::RuneUpgradeSuccess:
        return runeUpgradeSuccessAudioSource;
    case SoundType::RuneUpgradeFail:
        return runeUpgradeFailAudioSource;
    }
    return nullptr;
}

void SoundManager::PlaySound(SoundType soundType)
{
    // Before the singleton exists, or after it is gone, the call is silent.
    if (!Instance) return;
    if (engine::AudioSource* source = Instance->player(soundType)) source->play();
}

void SoundManager::OnChangeEffectsVolume(float volume)
{
    // The loop needs the kinds numbered without gaps and RuneUpgradeFail last: it visits 0 to 11.
    // A kind added after that one would miss volume changes.
    for (int kind = 0; kind <= static_cast<int>(SoundType::RuneUpgradeFail); ++kind)
        if (engine::AudioSource* source = player(static_cast<SoundType>(kind))) source->setVolume(volume);
}
