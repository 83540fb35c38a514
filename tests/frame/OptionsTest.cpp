/*
 * Checks the options over a temporary store: their defaults, that a change is saved before it is
 * announced, and that the label tables of the languages match. The loaded labels are shared by the
 * whole process, so the tests that change the language put English back before they end.
 */
#include "Options.h"
#include "Config.h"
#include "Localizer.h"
#include "TempPreferences.h"

#include <gtest/gtest.h>

TEST(Options, AFreshInstallHasTheDefaults)
{
    TempPreferences store;
    EXPECT_FLOAT_EQ(Options::effectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(Options::musicVolume(), 0.12f);
    EXPECT_FALSE(Options::batterySaveMode());
    EXPECT_FALSE(Options::showSpecialDamageOnly());
    EXPECT_EQ(Options::lang(), "en");
    EXPECT_EQ(Options::frameRate(), 60);
    Options::setBatterySaveMode(true);
    // The frame rate follows the battery saving mode: 60 without it, 30 with it.
    EXPECT_EQ(Options::frameRate(), 30);
}

TEST(Options, ChangesAreAnnouncedAfterTheyAreSaved)
{
    TempPreferences store;
    engine::Lifetime listener;
    float heardEffects = -1, storedWhenHeard = -1;
    Options::onChangeEffectsVolume.connect(listener, [&](float v) {
        heardEffects = v;
        // Read back inside the listener: this gives 0.5 only if the value was stored before the
        // signal went out.
        storedWhenHeard = Options::effectsVolume();
    });
    int langChanges = 0;
    QString titleWhenHeard;
    Options::onChangeLang.connect(listener, [&] {
        ++langChanges;
        // Translated inside the listener, so the German labels must already be loaded when the
        // change is announced.
        titleWhenHeard = engine::Localizer::instance().tr(QStringLiteral("options.title"));
    });
    Options::setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(heardEffects, 0.5f);
    EXPECT_FLOAT_EQ(storedWhenHeard, 0.5f);

    Options::setLang("de");
    EXPECT_EQ(langChanges, 1);
    EXPECT_EQ(titleWhenHeard, QStringLiteral("OPTIONEN"));
    EXPECT_EQ(engine::Localizer::instance().tr(QStringLiteral("lang")), QStringLiteral("Deutsch"));
    Options::setLang("en");
    EXPECT_EQ(engine::Localizer::instance().tr(QStringLiteral("options.title")), QStringLiteral("OPTIONS"));
    // A text that is no label key is shown as it is.
    EXPECT_EQ(engine::Localizer::instance().tr(QStringLiteral("12.3K")), QStringLiteral("12.3K"));
}

TEST(Options, EveryLanguageHasEveryLabel)
{
    TempPreferences store;
    Config::parseLabels("en");
    // Held by value, because the next parseLabels replaces the labels that are loaded.
    const auto english = Config::labels();
    for (const char* lang : {"de", "ru"}) {
        Config::parseLabels(lang);
        for (const auto& [key, text] : english)
            EXPECT_NE(Config::findLabel(key), nullptr) << lang << " lacks " << key;
        // Beyond them a language may hold only the forms its counts take for a few (2 to 4).
        for (const auto& [key, text] : Config::labels())
            EXPECT_TRUE(english.contains(key) || key.ends_with(".few")) << lang << " alone has " << key;
    }
    // The tests after this one read numbers with the English decimal mark.
    Config::parseLabels("en");
}
