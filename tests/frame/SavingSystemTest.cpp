/*
 * Fixes the rules for values kept between runs. SavingSystem's typed loads and saves, the stage
 * kept by TutorialManager and the counters of Globals all work on the one store that
 * TempPreferences attaches, so a store must be alive before any of them is used. Many checks look
 * past these layers into Preferences itself, to see under which key and in which kind a value was
 * written.
 */
#include "SavingSystem.h"
#include "Globals.h"
#include "TempPreferences.h"
#include "TutorialManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SavingSystem, FirstReadWritesTheDefaultInItsKind)
{
    TempPreferences store;
    auto& prefs = store.prefs();
    // Loading a missing key has a side effect: the default is written to the store, where the next
    // line finds it.
    EXPECT_EQ(SavingSystem::LoadFloat("MusicVolume", 0.12f), 0.12f);
    EXPECT_EQ(prefs.getFloat("MusicVolume"), 0.12f);
    EXPECT_EQ(SavingSystem::LoadInt("MaxStage", 1), 1);
    EXPECT_EQ(prefs.getInt("MaxStage"), 1);
    EXPECT_EQ(SavingSystem::LoadString("Lang", "en"), "en");
    EXPECT_EQ(prefs.getText("Lang"), "en");
    EXPECT_TRUE(SavingSystem::LoadBool("ShowEclipseAvailable", true));
    // A bool is stored as the integer 1, and a double, below, as text.
    EXPECT_EQ(prefs.getInt("ShowEclipseAvailable"), 1);
    EXPECT_EQ(SavingSystem::LoadDouble("totalIAPPrice", 0.5), 0.5);
    EXPECT_EQ(prefs.getText("totalIAPPrice"), "0.5");

    // Later reads see the stored value, whatever default they bring.
    EXPECT_EQ(SavingSystem::LoadFloat("MusicVolume", 0.9f), 0.12f);
    EXPECT_EQ(SavingSystem::LoadInt("MaxStage", 7), 1);
    EXPECT_TRUE(SavingSystem::LoadBool("ShowEclipseAvailable", false));
}

TEST(SavingSystem, ValuesOutliveTheRun)
{
    TempPreferences store;
    SavingSystem::SaveDouble("totalIAPPrice", 12.5);
    // The sum is not exactly 0.3 but about 0.30000000000000004, so the exact comparison after
    // reopening fails if the text is rounded to fewer digits.
    SavingSystem::SaveDouble("precise", 0.1 + 0.2);
    SavingSystem::SaveBool("BatterySaveMode", true);
    // The semicolon and the equals sign must come back as part of the value, not as separators.
    SavingSystem::SaveString("HeroName", "Ada;=Lovelace");
    store.reopen();
    EXPECT_EQ(SavingSystem::LoadDouble("totalIAPPrice", 0), 12.5);
    EXPECT_EQ(SavingSystem::LoadDouble("precise", 0), 0.1 + 0.2);
    EXPECT_TRUE(SavingSystem::LoadBool("BatterySaveMode", false));
    EXPECT_EQ(SavingSystem::LoadString("HeroName", ""), "Ada;=Lovelace");
}

TEST(SavingSystem, AKilledRunKeepsOnlyWhatWasWritten)
{
    TempPreferences store;
    SavingSystem::SaveInt("Kept", 1);
    store.prefs().flush();
    SavingSystem::SaveInt("Kept", 5);
    SavingSystem::SaveInt("Lost", 2);
    // Drops the 5 and the "Lost" key, as a killed run would. It has to come before reopen, which
    // flushes and would otherwise write them out.
    store.prefs().discardChanges();
    store.reopen();
    EXPECT_EQ(store.prefs().getInt("Kept"), 1);
    EXPECT_FALSE(store.prefs().has("Lost"));
}

TEST(SavingSystem, OddStoredValues)
{
    TempPreferences store;
    auto& prefs = store.prefs();
    // Only a stored 1 is true.
    prefs.setInt("ShopBonusReady", 2);
    // The default of true plays no part here, because the key exists.
    EXPECT_FALSE(SavingSystem::LoadBool("ShopBonusReady", true));
    // A value of another kind reads as the default and stays as it was.
    prefs.setText("GoldCoef", "2");
    EXPECT_EQ(SavingSystem::LoadFloat("GoldCoef", 1), 1);
    EXPECT_EQ(prefs.getText("GoldCoef"), "2");
    // A double that is not a number is an error, not a silent default.
    prefs.setText("totalIAPPrice", "12,5");
    EXPECT_THROW(SavingSystem::LoadDouble("totalIAPPrice", 0), std::runtime_error);
}

TEST(SavingSystem, DeletingEveryKeyBringsBackTheDefaults)
{
    TempPreferences store;
    SavingSystem::SaveInt("MaxStage", 40);
    TutorialManager::setTutorialStage(1000);
    EXPECT_EQ(store.prefs().getInt("TutorialStage"), 1000);
    SavingSystem::DeleteAll();
    EXPECT_EQ(SavingSystem::LoadInt("MaxStage", 1), 1);
    // The kept tutorial stage follows the wipe.
    EXPECT_EQ(TutorialManager::tutorialStage(), 0);
}

TEST(SavingSystem, NeedsAStore)
{
    SavingSystem::attach(nullptr);
    // Without a store a load throws and does not hand back the default it was given.
    EXPECT_THROW(SavingSystem::LoadInt("MaxStage", 1), std::logic_error);
    EXPECT_THROW(TutorialManager::tutorialStage(), std::logic_error);
}

TEST(TutorialManager, ReadsTheStoreOnceAndWritesThrough)
{
    TempPreferences store;
    auto& prefs = store.prefs();
    prefs.setInt("TutorialStage", 83);
    EXPECT_EQ(TutorialManager::tutorialStage(), 83);
    // Kept: a change behind its back is not seen...
    prefs.setInt("TutorialStage", 5);
    EXPECT_EQ(TutorialManager::tutorialStage(), 83);
    // ...but a store attached afresh is read again.
    store.reopen();
    EXPECT_EQ(TutorialManager::tutorialStage(), 5);
    TutorialManager::setTutorialStage(-112);
    EXPECT_EQ(TutorialManager::tutorialStage(), -112);
    EXPECT_EQ(store.prefs().getInt("TutorialStage"), -112);
}

TEST(Globals, CountersWithRules)
{
    TempPreferences store;
    auto& prefs = store.prefs();
    EXPECT_EQ(Globals::locksmithLevel(), 1);
    prefs.setInt("locksmithLevel", 0);
    // A stored level below 1 reads as 1, and the read also repairs the store, as the next line
    // shows.
    EXPECT_EQ(Globals::locksmithLevel(), 1);
    EXPECT_EQ(prefs.getInt("locksmithLevel"), 1);
    Globals::setLocksmithLevel(4);
    EXPECT_EQ(Globals::locksmithLevel(), 4);

    // Each pair is the number set and the number stored: 14 is still kept as it is, while 15 and
    // 40 both become 11.
    const std::pair<int, int> bonuses[] = {{1, 1}, {14, 14}, {15, 11}, {40, 11}};
    for (const auto& [written, stored] : bonuses) {
        Globals::setBonusNumber(written);
        EXPECT_EQ(prefs.getInt("ShopBonus"), stored) << written;
    }
}

TEST(Globals, HighestStageWaitsForTheOpeningBattle)
{
    TempPreferences store;
    SavingSystem::SaveInt("MaxStage", 11);
    TutorialManager::setTutorialStage(8);
    Globals::setStage(12);
    EXPECT_EQ(Globals::stage(), 12);
    // At tutorial stage 8 the current stage moves to 12 but the highest stays at 11; the same call
    // at tutorial stage 11 raises it.
    EXPECT_EQ(Globals::maxStage(), 11);
    TutorialManager::setTutorialStage(11);
    Globals::setStage(12);
    EXPECT_EQ(Globals::maxStage(), 12);
    Globals::setStage(3);
    // Going back to an earlier stage never lowers the highest one.
    EXPECT_EQ(Globals::maxStage(), 12);
}

TEST(Globals, Difficulty)
{
    // The cases sit on both sides of each border: 1000 is the last normal stage and 2000 the last
    // nightmare one.
    const std::pair<int, const char*> cases[] = {
        {-1, "normal"}, {1000, "normal"}, {1001, "nightmare"}, {2000, "nightmare"}, {2001, "hell"}};
    for (const auto& [stage, word] : cases)
        EXPECT_EQ(Globals::difficultyOf(stage), word) << stage;
}
