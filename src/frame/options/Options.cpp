/*
 * Reads and writes the player's settings through SavingSystem and keeps no copy of its own. Volume
 * and language setters save first and emit afterwards, so a listener that reads the setting back
 * gets the new value. The two switches have no event.
 */
#include "Options.h"

#include "AppServices.h"
#include "Config.h"
#include "GameServices.h"
#include "SavingSystem.h"

namespace {
constexpr float defaultEffectsVolume = 1.0f;
// Volumes are fractions: the options screen shows this one as 12.
constexpr float defaultMusicVolume = 0.12f;
constexpr int normalFrameRate = 60;
constexpr int batterySaveFrameRate = 30;
} // namespace

float Options::effectsVolume()
{
    return SavingSystem::LoadFloat("EffectsVolume", defaultEffectsVolume);
}

void Options::setEffectsVolume(float volume)
{
    SavingSystem::SaveFloat("EffectsVolume", volume);
    onChangeEffectsVolume.emit(volume);
}

float Options::musicVolume()
{
    return SavingSystem::LoadFloat("MusicVolume", defaultMusicVolume);
}

void Options::setMusicVolume(float volume)
{
    SavingSystem::SaveFloat("MusicVolume", volume);
    onChangeMusicVolume.emit(volume);
}

bool Options::batterySaveMode()
{
    return SavingSystem::LoadBool("BatterySaveMode", false);
}
void Options::setBatterySaveMode(bool on)
{
    // Saving alone leaves the running frame rate as it was; applyFrameRate must follow.
    SavingSystem::SaveBool("BatterySaveMode", on);
}
bool Options::showSpecialDamageOnly()
{
    return SavingSystem::LoadBool("ShowSpecialDamageOnly", false);
}
void Options::setShowSpecialDamageOnly(bool on)
{
    SavingSystem::SaveBool("ShowSpecialDamageOnly", on);
}
std::string Options::lang()
{
    return SavingSystem::LoadString("Lang", "en");
}

void Options::setLang(const std::string& lang)
{
    SavingSystem::SaveString("Lang", lang);
    // The labels must be loaded before the event, because listeners fetch their texts while
    // handling it.
    Config::parseLabels(lang);
    onChangeLang.emit();
}

int Options::frameRate()
{
    return batterySaveMode() ? batterySaveFrameRate : normalFrameRate;
}

void Options::applyFrameRate()
{
    GameServices::app().setTargetFrameRate(frameRate());
}

void Options::NameChanged(const std::string& newName)
{
    // Nothing is saved here; the name is only passed on.
    onChangeName.emit(newName);
}
