/*
 * Checks the stored tutorial stage and tier, and the list of paid reward steps. The first test
 * uses a temporary preference store and reopens it before reading the stage and tier back; the
 * second works on the static gemsCollected list and empties it afterwards.
 */
#include "TutorialManager.h"

#include "Globals.h"
#include "TempPreferences.h"
#include "UserProperties.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialManager, ANewInstallStartsAtTheBeginningAndKeepsWhatIsSet)
{
    TempPreferences store;
    EXPECT_EQ(TutorialManager::tutorialStage(), 0);
    EXPECT_TRUE(store.prefs().has("TutorialStage"));
    TutorialManager::Init(TutorialTier::None, 34);
    store.reopen();
    EXPECT_EQ(TutorialManager::tutorialStage(), 34);
    EXPECT_EQ(TutorialManager::tutorialTier(), TutorialTier::None);
    EXPECT_EQ(Globals::userProperties().baseUserProperties.merlin_final_cue_choice, "Sure");
    TutorialManager::setTutorialTier(TutorialTier::Partial);
    EXPECT_EQ(Globals::userProperties().baseUserProperties.merlin_final_cue_choice, "Maybe");
}

TEST(TutorialManager, AStepBeyondTheAccountsListIsUnpaid)
{
    TutorialManager::gemsCollected = {true, false};
    EXPECT_TRUE(TutorialManager::collected(0));
    EXPECT_FALSE(TutorialManager::collected(1));
    EXPECT_FALSE(TutorialManager::collected(8));
    EXPECT_FALSE(TutorialManager::collected(-1));
    // Step 8 lies beyond the list of two, so marking it must also leave the steps between, such as
    // 5, unpaid.
    TutorialManager::markCollected(8);
    EXPECT_TRUE(TutorialManager::collected(8));
    EXPECT_FALSE(TutorialManager::collected(5));
    TutorialManager::gemsCollected.clear();
}

} // namespace
