/*
 * Connects the options controls to the saved settings and runs the language popup. Opening the
 * screen copies the settings into the controls, and moving a slider sends its value back through
 * the matching Set method to Options. Volume sliders work in percent while Options keeps
 * fractions, and the two switches are sliders that stand at 0 or 1. The language popup changes the
 * language through Options, whose event then refreshes the name label on this screen.
 */
#include "OptionsScreen.h"

#include "AppServices.h"
#include "GameServices.h"
#include "InGameTutorial.h"
#include "Node.h"
#include "Options.h"
#include "Preferences.h"
#include "ServiceClient.h"
#include "SoundManager.h"

#include <QtCore/QUrl>

namespace {

// The player's name as the tutorial keeps it.
QString playerName()
{
    return InGameTutorial::shownPlayerName();
}

QString shownUserId(int length)
{
    // Without a service the label is left empty. An id shorter than the length is shown whole.
    if (!GameServices::hasService()) return {};
    return QString::fromStdString(GameServices::service().userId()).left(length);
}

void openPage(const char* address)
{
    GameServices::app().openUrl(QUrl(QString::fromLatin1(address)));
}

} // namespace

void OptionsScreen::onCreate()
{
    // Sliders report doubles, so each lambda narrows the value to the float its Set method takes.
    connect(effectsVolumeSlider, &engine::SliderBase::valueChanged, this,
            [this](double v) { SetEffectsVolume(static_cast<float>(v)); });
    connect(musicVolumeSlider, &engine::SliderBase::valueChanged, this,
            [this](double v) { SetMusicVolume(static_cast<float>(v)); });
    connect(batterySaveModeSlider, &engine::SliderBase::valueChanged, this,
            [this](double v) { SetBatterySaver(static_cast<float>(v)); });
    connect(specialDamageOnlySlider, &engine::SliderBase::valueChanged, this,
            [this](double v) { SetSpecialDamageOnly(static_cast<float>(v)); });
    connect(languageButton, &engine::Pressable::clicked, this, &OptionsScreen::ShowLanguagePopup);
    connect(contactButton, &engine::Pressable::clicked, this, &OptionsScreen::OnClickContactUs);
    connect(privacyButton, &engine::Pressable::clicked, this, &OptionsScreen::OnClickPrivacy);
    connect(termsButton, &engine::Pressable::clicked, this, &OptionsScreen::OnClickTerms);
    connect(closeButton, &engine::Pressable::clicked, this, &OptionsScreen::closeScreen);
    connect(dark, &engine::Pressable::clicked, this, &OptionsScreen::closeScreen);
}

void OptionsScreen::closeScreen()
{
    SoundManager::PlaySound(SoundType::ClosePopup);
    engine::Node::setActive(node(), false);
}

void OptionsScreen::onEnable()
{
    // Fractions become percent here, so a saved 0.12 puts the slider at 12. SetEffectsVolume and
    // SetMusicVolume divide by the same 100.
    effectsVolumeSlider->setValue(Options::effectsVolume() * 100.0);
    musicVolumeSlider->setValue(Options::musicVolume() * 100.0);
    batterySaveModeSlider->setValue(Options::batterySaveMode() ? 1 : 0);
    specialDamageOnlySlider->setValue(Options::showSpecialDamageOnly() ? 1 : 0);
    playerNameLabel->setProperty("content", playerName());
    userIdLabel->setProperty("content", shownUserId(shownUserIdLength));
    // One lifetime holds both the name and the language connection. Resetting it before connecting
    // keeps a repeated enable from handling each event twice, and onDisable ends both together.
    nameListener_.reset();
    Options::onChangeName.connect(nameListener_, [this](const std::string& name) { OnChangeName(name); });
    // The default name follows a language chosen on this screen.
    Options::onChangeLang.connect(nameListener_,
                                  [this] { playerNameLabel->setProperty("content", playerName()); });
}

void OptionsScreen::onStart()
{
    UpdateLangButtonText();
}

void OptionsScreen::onDisable()
{
    nameListener_.reset();
}

void OptionsScreen::SetEffectsVolume(float volume)
{
    // A slider at 45 is saved as 0.45.
    Options::setEffectsVolume(volume / 100.0f);
}
void OptionsScreen::SetMusicVolume(float volume)
{
    Options::setMusicVolume(volume / 100.0f);
}

void OptionsScreen::SetBatterySaver(float value)
{
    // Only exactly 0 and 1 count; a value in between changes neither the setting nor the frame
    // rate.
    if (value == 0)
        Options::setBatterySaveMode(false);
    else if (value == 1)
        Options::setBatterySaveMode(true);
    else
        return;
    // This comes after the save because applyFrameRate reads the mode back from the store.
    Options::applyFrameRate();
}

void OptionsScreen::SetSpecialDamageOnly(float value)
{
    // As with battery saving, a value between 0 and 1 is ignored, but there is nothing further to
    // apply.
    if (value == 0)
        Options::setShowSpecialDamageOnly(false);
    else if (value == 1)
        Options::setShowSpecialDamageOnly(true);
}

void OptionsScreen::ShowStatsPopup()
{
    // This popup is an optional property, so it may be null.
    if (statsPopup) engine::Node::setActive(statsPopup, true);
}

void OptionsScreen::ShowLanguagePopup()
{
    // ChooseLanguagePopup::Close brings the dim back, so the popup has to be closed through it;
    // merely deactivating its node would leave this screen without its dim.
    dark->setVisible(false);
    engine::Node::setActive(languagePopup, true);
}

void OptionsScreen::ShowChangeNamePopup()
{
    if (changeNamePopup) engine::Node::setActive(changeNamePopup, true);
}

void OptionsScreen::OnClickContactUs()
{
    openPage(BRINDLEMARK_LINK_CONTACT);
}
void OptionsScreen::OnClickPrivacy()
{
    openPage(BRINDLEMARK_LINK_PRIVACY);
}
void OptionsScreen::OnClickTerms()
{
    openPage(BRINDLEMARK_LINK_TERMS);
}

void OptionsScreen::UpdateLangButtonText()
{
    langButtonText->setProperty("content", QStringLiteral("lang"));
}

void OptionsScreen::OnChangeName(const std::string& newName)
{
    // The name comes from the event, and shownName turns it into the form to display.
    playerNameLabel->setProperty("content", InGameTutorial::shownName(newName));
}

void ChooseLanguagePopup::onCreate()
{
    // A button's place in the list is its language id: 0 for English, 1 for German, 2 for Russian.
    // Reordering the buttons changes which language each one sets. The id is captured by value, so
    // each handler keeps its own.
    for (int id = 0; id < buttons.size(); ++id)
        connect(buttons[id], &engine::Pressable::clicked, this, [this, id] { OnChangeLanguageClick(id); });
    connect(closeButton, &engine::Pressable::clicked, this, &ChooseLanguagePopup::Close);
    connect(background, &engine::Pressable::clicked, this, &ChooseLanguagePopup::Close);
}

void ChooseLanguagePopup::onStart()
{
    const std::string lang = Options::lang();
    // Any saved code other than "en" or "de" selects the third button.
    const int current = lang == "en" ? 0 : lang == "de" ? 1 : 2;
    // QList::value gives nullptr for an index outside the list, so a missing button is skipped.
    selectedLangButton = buttons.value(current);
    if (selectedLangButton) selectedLangButton->setInteractable(false);
}

void ChooseLanguagePopup::OnChangeLanguageClick(int id)
{
    // The old choice is freed before the new one is locked, so just one button stays switched off.
    // The popup remains open after a choice.
    if (selectedLangButton) selectedLangButton->setInteractable(true);
    selectedLangButton = buttons.value(id);
    if (selectedLangButton) selectedLangButton->setInteractable(false);
    Options::setLang(id == 0 ? "en" : id == 1 ? "de" : "ru");
    optionsScreenScript->UpdateLangButtonText();
}

void ChooseLanguagePopup::Close()
{
    // Undoes the hiding done in ShowLanguagePopup.
    dark->setVisible(true);
    engine::Node::setActive(node(), false);
}
