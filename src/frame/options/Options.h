#pragma once
// The player's settings, kept as saved preferences: every read goes to the store. A change is
// announced at once, so the music, the interface sounds and every text on screen follow it.

#include "Event.h"

#include <string>

class Options
{
public:
    static float effectsVolume();
    static void setEffectsVolume(float volume);
    static float musicVolume();
    static void setMusicVolume(float volume);
    static bool batterySaveMode();
    static void setBatterySaveMode(bool on);
    static bool showSpecialDamageOnly();
    static void setShowSpecialDamageOnly(bool on);
    static std::string lang();
    // Saves the language, loads its labels and then tells every text.
    static void setLang(const std::string& lang);

    // The frames a second the game asks for: 60, or 30 in battery-save mode.
    static int frameRate();
    static void applyFrameRate();

    // The name popup calls this after a rename.
    static void NameChanged(const std::string& newName);

    static inline engine::Event<float> onChangeEffectsVolume;
    static inline engine::Event<float> onChangeMusicVolume;
    static inline engine::Event<> onChangeLang;
    static inline engine::Event<const std::string&> onChangeName;
};
