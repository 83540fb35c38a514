#pragma once
// The options screen: effects and music volume, battery-save mode, special-damage-only display,
// the language, the player's name and the links to the maker's pages.

#include "Behaviour.h"
#include "Pressable.h"
#include "SliderBase.h"

#include <QtQml/QQmlListProperty>
#include <QtQml/qqmlregistration.h>

class OptionsScreen : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::SliderBase* effectsVolumeSlider MEMBER effectsVolumeSlider REQUIRED)
    Q_PROPERTY(engine::SliderBase* musicVolumeSlider MEMBER musicVolumeSlider REQUIRED)
    Q_PROPERTY(engine::SliderBase* batterySaveModeSlider MEMBER batterySaveModeSlider REQUIRED)
    Q_PROPERTY(engine::SliderBase* specialDamageOnlySlider MEMBER specialDamageOnlySlider REQUIRED)
    Q_PROPERTY(QQuickItem* languagePopup MEMBER languagePopup REQUIRED)
    Q_PROPERTY(QQuickItem* playerNameLabel MEMBER playerNameLabel REQUIRED)
    Q_PROPERTY(QQuickItem* userIdLabel MEMBER userIdLabel REQUIRED)
    Q_PROPERTY(QQuickItem* langButtonText MEMBER langButtonText REQUIRED)
    // The screen's dim: a tap on it closes the screen, as its cross does.
    Q_PROPERTY(engine::Pressable* dark MEMBER dark REQUIRED)
    Q_PROPERTY(engine::Pressable* languageButton MEMBER languageButton REQUIRED)
    Q_PROPERTY(engine::Pressable* contactButton MEMBER contactButton REQUIRED)
    Q_PROPERTY(engine::Pressable* privacyButton MEMBER privacyButton REQUIRED)
    Q_PROPERTY(engine::Pressable* termsButton MEMBER termsButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)
    Q_PROPERTY(QQuickItem* statsPopup MEMBER statsPopup)
    Q_PROPERTY(QQuickItem* changeNamePopup MEMBER changeNamePopup)

public:
    explicit OptionsScreen(QObject* parent = nullptr) : Behaviour(parent) {}

    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);
    void SetBatterySaver(float value);
    void SetSpecialDamageOnly(float value);
    Q_INVOKABLE void ShowStatsPopup();
    void ShowLanguagePopup();
    void ShowChangeNamePopup();
    void OnClickContactUs();
    void OnClickPrivacy();
    void OnClickTerms();
    void UpdateLangButtonText();
    void OnChangeName(const std::string& newName);

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    // How many characters of the service's user id the screen shows.
    static constexpr int shownUserIdLength = 14;

    void closeScreen();

    engine::SliderBase* effectsVolumeSlider = nullptr;
    engine::SliderBase* musicVolumeSlider = nullptr;
    engine::SliderBase* batterySaveModeSlider = nullptr;
    engine::SliderBase* specialDamageOnlySlider = nullptr;
    QQuickItem* languagePopup = nullptr;
    QQuickItem* playerNameLabel = nullptr;
    QQuickItem* userIdLabel = nullptr;
    QQuickItem* langButtonText = nullptr;
    engine::Pressable* dark = nullptr;
    engine::Pressable* languageButton = nullptr;
    engine::Pressable* contactButton = nullptr;
    engine::Pressable* privacyButton = nullptr;
    engine::Pressable* termsButton = nullptr;
    engine::Pressable* closeButton = nullptr;
    QQuickItem* statsPopup = nullptr;
    QQuickItem* changeNamePopup = nullptr;
    engine::Lifetime nameListener_;
};

// The language popup: three entries, English, German and Russian; the current one is switched off.
// While it shows, its own dim stands in for the options screen's, and a tap on it closes the popup.
class ChooseLanguagePopup : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dark MEMBER dark REQUIRED)
    Q_PROPERTY(engine::Pressable* background MEMBER background REQUIRED)
    Q_PROPERTY(OptionsScreen* optionsScreenScript MEMBER optionsScreenScript REQUIRED)
    Q_PROPERTY(QQmlListProperty<engine::Pressable> buttons READ buttonList)
    Q_PROPERTY(engine::Pressable* closeButton MEMBER closeButton REQUIRED)

public:
    explicit ChooseLanguagePopup(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnChangeLanguageClick(int id);
    void Close();
    QQmlListProperty<engine::Pressable> buttonList() { return {this, &buttons}; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    QQuickItem* dark = nullptr;
    OptionsScreen* optionsScreenScript = nullptr;
    QList<engine::Pressable*> buttons;
    engine::Pressable* background = nullptr;
    engine::Pressable* closeButton = nullptr;
    engine::Pressable* selectedLangButton = nullptr;
};
