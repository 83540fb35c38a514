/*
 * Declares the kinds of interface sound and the singleton that plays them. The audio sources are
 * handed in as QML properties, and player() links each kind to its source. Other code needs only
 * PlaySound and a SoundType.
 */
#pragma once
// Plays the interface sounds: one player for each kind of sound, all at the effects volume.

#include "AudioSource.h"
#include "BaseSingleton.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

// The values run from 0 without gaps because OnChangeEffectsVolume counts through them. A new kind
// also needs a property, a field and a case in player().
enum class SoundType
{
    Button = 0,
    Popup = 1,
    Info = 2,
    ClosePopup = 3,
    // This plays tapBottomAudioSource, and TopNavigation plays tapTopBottomAudioSource; the names
    // of kind and source differ here.
    Navigation = 4,
    TopNavigation = 5,
    SelectHero = 6,
    PerkUpgrade = 7,
    PerkUpgradeLocked = 8,
    PerkUnlockBreak = 9,
    // The runes screen's upgrade rolls.
    RuneUpgradeSuccess = 10,
    // Marks the end of the volume loop, so a kind added below it means changing that loop's bound.
    RuneUpgradeFail = 11,
};

class SoundManager : public SINGLETON_BASE(SoundManager)
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::AudioSource* buttonAudioSource MEMBER buttonAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* popupAudioSource MEMBER popupAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* infoAudioSource MEMBER infoAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* closePopupAudioSource MEMBER closePopupAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* tapBottomAudioSource MEMBER tapBottomAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* tapTopBottomAudioSource MEMBER tapTopBottomAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* tapHeroAudioSource MEMBER tapHeroAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* perkUpgradeAudioSource MEMBER perkUpgradeAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* perkUpgradeLockedAudioSource MEMBER perkUpgradeLockedAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* perkUnlockBreakAudioSource MEMBER perkUnlockBreakAudioSource REQUIRED)
    Q_PROPERTY(engine::AudioSource* runeUpgradeSuccessAudioSource MEMBER runeUpgradeSuccessAudioSource)
    Q_PROPERTY(engine::AudioSource* runeUpgradeFailAudioSource MEMBER runeUpgradeFailAudioSource)

public:
    explicit SoundManager(QObject* parent = nullptr) : BaseSingleton(parent) {}

    // Plays that kind of sound from the start; a value outside the kinds plays nothing.
    static void PlaySound(SoundType soundType);
    // Takes a fraction such as 0.5, not the slider's percent, and sets it on the sources without
    // saving it.
    void OnChangeEffectsVolume(float volume);
    // The player of one kind of sound, or nullptr for a value outside the kinds.
    engine::AudioSource* player(SoundType soundType) const;

protected:
    // Applies the saved volume, then follows its changes until onDestroy disconnects.
    void onStart() override;
    void onDestroy() override;

private:
    // These pointers are filled through the properties above, and this class does not delete the
    // sources.
    engine::AudioSource* buttonAudioSource = nullptr;
    engine::AudioSource* popupAudioSource = nullptr;
    engine::AudioSource* infoAudioSource = nullptr;
    engine::AudioSource* closePopupAudioSource = nullptr;
    engine::AudioSource* tapBottomAudioSource = nullptr;
    engine::AudioSource* tapTopBottomAudioSource = nullptr;
    engine::AudioSource* tapHeroAudioSource = nullptr;
    engine::AudioSource* perkUpgradeAudioSource = nullptr;
    engine::AudioSource* perkUpgradeLockedAudioSource = nullptr;
    engine::AudioSource* perkUnlockBreakAudioSource = nullptr;
    // The two rune sources are not required properties. Where one is left unset it stays null, its
    // sound is silent and volume changes skip it.
    engine::AudioSource* runeUpgradeSuccessAudioSource = nullptr;
    engine::AudioSource* runeUpgradeFailAudioSource = nullptr;
};
