// The buildings on the game's side: the service's count laid over the saved data, the tick that
// fills stores and ends upgrades a tick late, the least speed-up price, and where the map's road
// and button pictures stand for a stage.

#include "ResourceBuildingManager.h"
#include "TempPreferences.h"
#include "WorldMapButton.h"
#include "WorldMapScript.h"

#include <gtest/gtest.h>

namespace {

using M = ResourceBuildingManager;
using S = ResourceBuildingState;
constexpr int goldMine = 1;
constexpr int relicShrine = 4;

platform::Record answer(int id, int level, int passed, double generated)
{
    return {{"Id", id}, {"Level", level}, {"UpgradeTimePassed", passed}, {"GeneratedResources", generated}};
}

class ResourceBuildingTest : public ::testing::Test
{
protected:
    TempPreferences prefs;
};

TEST_F(ResourceBuildingTest, TheServiceCountIsLaidOverTheSavedData)
{
    M::applyMapAnswer({answer(goldMine, 1, 0, 0), answer(2, 0, 0, 0), answer(3, 2, 40, 0),
                       answer(relicShrine, 1, 0, 14400), answer(5, 1, 0, 600)});
    EXPECT_EQ(M::GetBuildingState(goldMine), S::Generating) << "built and empty still produces";
    EXPECT_EQ(M::GetBuildingState(2), S::Blocked);
    EXPECT_EQ(M::GetBuildingState(3), S::Upgrading);
    EXPECT_DOUBLE_EQ(M::GetBuildingValue(3), 40);
    EXPECT_EQ(M::GetBuildingState(relicShrine), S::Full) << "a timed building's seconds meet its cycle";
    EXPECT_EQ(M::GetBuildingState(5), S::Generating);
    EXPECT_EQ(M::GetTimeLeft(5, -1), 21600 - 600);
    EXPECT_EQ(M::eventTimers[goldMine], 28800);
}

TEST_F(ResourceBuildingTest, AStoreAtItsMaximumFillsOnTheNextTickAndAnUpgradeEndsATickLate)
{
    M::applyMapAnswer({answer(goldMine, 1, 0, 4.8e8 - 6e7 / 3600)});
    M::UpdateValues();
    EXPECT_EQ(M::GetBuildingState(goldMine), S::Generating);
    EXPECT_DOUBLE_EQ(M::GetBuildingValue(goldMine), 4.8e8);
    M::UpdateValues();
    EXPECT_EQ(M::GetBuildingState(goldMine), S::Full);

    // An upgrade the service has counted one second of.
    M::applyMapAnswer({answer(3, 0, 1, 0)});
    const int duration = M::GetUpgrateTime(3, -1);
    ASSERT_EQ(duration, 60);
    for (int tick = 1; tick < duration; ++tick)
        M::UpdateValues();
    EXPECT_EQ(M::GetUpgradeTimeLeft(3), 0);
    EXPECT_EQ(M::GetBuildingState(3), S::Upgrading);
    EXPECT_DOUBLE_EQ(M::GetSpeedUpPrice(3), 1) << "never below one gem";
    M::UpdateValues();
    EXPECT_EQ(M::GetBuildingState(3), S::UpgradeReady);
}

// The map button's badge is due when a store fills; a tick of the open map and a collection set
// its timer again, so it is not spent by the first badge.
TEST_F(ResourceBuildingTest, TheBadgeTimerFollowsTheStoreAfterTheFirstBadge)
{
    M::applyMapAnswer({answer(goldMine, 1, 0, 0), answer(relicShrine, 1, 0, 600)});
    EXPECT_EQ(M::eventTimers[relicShrine], 14400 - 600) << "a timed building counts its cycle";
    M::eventTimers[goldMine] = -1;
    M::UpdateValues();
    EXPECT_EQ(M::eventTimers[goldMine], 28799);
    M::eventTimers[goldMine] = -1;
    M::SetBuildingValue(goldMine, 0);
    M::SetBuildingState(goldMine, S::Generating);
    EXPECT_EQ(M::eventTimers[goldMine], 28800) << "emptied by a collection";
}

TEST_F(ResourceBuildingTest, TheLastLevelStaysAndHasNoUpgrade)
{
    M::applyMapAnswer({answer(goldMine, 300, 0, 0)});
    EXPECT_EQ(M::LevelUpBuilding(goldMine), 300);
    EXPECT_TRUE(M::maxed(goldMine));
    EXPECT_EQ(M::GetUpgradeCurrency(goldMine), "");
    EXPECT_DOUBLE_EQ(M::GetUpgradePrice(goldMine), 0);
}

TEST(WorldMapLayout, TheRoadAndTheButtonFollowTheStage)
{
    using W = WorldMapScript;
    EXPECT_EQ(W::pointState(1, 0, 0), W::Current);
    EXPECT_EQ(W::pointState(1, 9, 100), W::Passed);
    EXPECT_EQ(W::pointState(2, 0, 100), W::Current);
    EXPECT_EQ(W::pointState(2, 1, 100), W::Upcoming);
    const std::pair<int, int> pictures[] = {{1, 0}, {100, 0}, {101, 1}, {1000, 9}, {1001, 0}};
    for (auto [stage, index] : pictures)
        EXPECT_EQ(WorldMapButton::GetBgIndex(stage), index) << stage;
}

} // namespace
