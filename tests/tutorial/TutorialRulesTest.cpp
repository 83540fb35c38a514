#include "TutorialRules.h"

#include "Globals.h"
#include "InGameTutorial.h"

#include <gtest/gtest.h>

namespace {

using tutorial::Lesson;

struct LessonCase
{
    int stage;
    int maxStage;
    int heroes;
    Lesson lesson;
    int worldMapPart = 0;
    bool heroBought = false;
};

TEST(TutorialRules, TheBattleStageStartsTheDueLesson)
{
    const LessonCase cases[] = {
        // The chest lesson from 11 on, not only at exactly 11.
        {25, 10, 2, Lesson::None},
        {25, 11, 2, Lesson::Chests},
        {25, 14, 2, Lesson::Chests},
        // Hero selection from 34 at any height, from 40 only while the early stages last.
        {34, 11, 2, Lesson::None},
        {34, 12, 2, Lesson::NewHero},
        {34, 25, 2, Lesson::NewHero},
        {34, 25, 3, Lesson::SkipNewHero},
        {36, 14, 2, Lesson::None},
        {40, 15, 2, Lesson::NewHero},
        {40, 15, 3, Lesson::None},
        {40, 20, 2, Lesson::None},
        {40, 21, 3, Lesson::Journeys},
        // A hero bought and not yet answered for: hero selection waits for the answer.
        {34, 12, 2, Lesson::None, 0, true},
        {40, 15, 2, Lesson::None, 0, true},
        {34, 25, 3, Lesson::SkipNewHero, 0, true},
        {40, 21, 2, Lesson::Journeys, 0, true},
        {80, 40, 3, Lesson::None},
        {90, 42, 3, Lesson::Eclipse},
        {110, 1, 3, Lesson::Perks},
        // One world-map lesson at a time, however high the player is.
        {130, 100, 3, Lesson::None},
        {130, 350, 3, Lesson::WorldMap, 0},
        {140, 350, 3, Lesson::WorldMap, 1},
        {150, 350, 3, Lesson::WorldMap, 2},
        {160, 350, 3, Lesson::None},
        {210, 901, 3, Lesson::WorldMap, 8},
        {220, 999, 3, Lesson::None},
        {220, 1000, 3, Lesson::FinalHint},
        {1000, 5000, 6, Lesson::None},
        {47, 60, 3, Lesson::None},
    };
    for (const LessonCase& c : cases) {
        const auto due = tutorial::dueLesson(c.stage, c.maxStage, c.heroes, c.heroBought, c.maxStage);
        EXPECT_EQ(due.lesson, c.lesson) << "stage " << c.stage << ", highest " << c.maxStage;
        if (c.lesson == Lesson::WorldMap) {
            EXPECT_EQ(due.worldMapPart, c.worldMapPart) << c.stage;
        }
    }
}

// The rank-up lesson spends the relics a boss of stage 40 or later pays it: it begins on the stage
// after such a boss, also when the runes lesson ended past 40.
TEST(TutorialRules, TheRankUpLessonFollowsTheBossThatPaysItsRelics)
{
    const struct
    {
        int maxStage;
        int battleStage;
        bool due;
    } cases[] = {{41, 41, true}, {47, 47, false}, {51, 51, true}, {60, 31, false}, {40, 40, false}};
    for (const auto& c : cases)
        EXPECT_EQ(tutorial::dueLesson(80, c.maxStage, 3, false, c.battleStage).lesson == Lesson::RankUp,
                  c.due)
            << c.battleStage;
    EXPECT_TRUE(tutorial::bossPaysLessonRelics(80, 50));
    EXPECT_FALSE(tutorial::bossPaysLessonRelics(80, 30));
    EXPECT_FALSE(tutorial::bossPaysLessonRelics(81, 40));
}

TEST(TutorialRules, TheLoginRestartsTheOpeningOrMovesOnToTheChests)
{
    EXPECT_EQ(tutorial::loginRepair(0, 5), tutorial::finished);
    EXPECT_EQ(tutorial::loginRepair(0, 1), tutorial::openingBattle);
    EXPECT_EQ(tutorial::loginRepair(7, 1), tutorial::openingBattle);
    EXPECT_EQ(tutorial::loginRepair(-1, 1), tutorial::openingBattle);
    EXPECT_EQ(tutorial::loginRepair(15, 1), tutorial::chestsLesson);
    EXPECT_EQ(tutorial::loginRepair(-18, 3), tutorial::chestsLesson);
    EXPECT_EQ(tutorial::loginRepair(25, 3), std::nullopt);
    EXPECT_EQ(tutorial::loginRepair(1000, 3), std::nullopt);
}

struct RepairCase
{
    int stage;
    int maxStage;
    bool chestsWaiting;
    std::optional<int> repaired;
    std::optional<int> battleStage;
};

TEST(TutorialRules, TheStartPutsAnInterruptedLessonRight)
{
    const RepairCase cases[] = {
        // The chest lesson is replayed only while its chests wait.
        {28, 11, true, 25, 10},
        {28, 12, false, 34, std::nullopt},
        {25, 9, true, std::nullopt, std::nullopt},
        {37, 14, true, 34, std::nullopt},
        {44, 25, true, 55, std::nullopt},
        {-46, 25, true, 55, std::nullopt},
        {433, 25, true, 55, std::nullopt},
        // The runes lesson: past stage 30 the party goes back to its boss for the rune.
        {60, 30, true, 55, std::nullopt},
        {55, 30, true, std::nullopt, std::nullopt},
        {55, 115, true, 55, 30},
        {62, 35, true, 55, 30},
        {67, 45, true, 55, 30},
        {85, 45, true, 90, std::nullopt},
        {95, 45, true, 90, std::nullopt},
        {100, 45, true, 109, std::nullopt},
        {114, 45, true, 130, std::nullopt},
        {125, 45, true, 130, std::nullopt},
        // No step of any lesson: kept as it is.
        {120, 45, true, std::nullopt, std::nullopt},
        {145, 300, true, 150, std::nullopt},
        {163, 400, true, 170, std::nullopt},
        {219, 900, true, 220, std::nullopt},
        {150, 300, true, std::nullopt, std::nullopt},
        {-112, 45, true, 110, std::nullopt},
        {1000, 45, true, std::nullopt, std::nullopt},
        {221, 1000, true, std::nullopt, std::nullopt},
    };
    for (const RepairCase& c : cases) {
        const auto repair = tutorial::startRepair(c.stage, c.maxStage, c.chestsWaiting);
        ASSERT_EQ(repair.has_value(), c.repaired.has_value()) << "stage " << c.stage;
        if (!repair) continue;
        EXPECT_EQ(repair->stage, *c.repaired) << "stage " << c.stage;
        EXPECT_EQ(repair->battleStage, c.battleStage) << "stage " << c.stage;
    }
}

// The chest lesson is played again only on its own chest: the service unlocks no other for free.
TEST(TutorialRules, TheChestLessonIsReplayedOnlyOnItsOwnChest)
{
    auto chest = [](int slot, bool lessonsOwn, bool unlocking = false) {
        RewardChest c;
        c.Id = slot;
        c.Tutorial = lessonsOwn;
        c.StartUnlock = unlocking;
        return c;
    };
    const struct
    {
        std::vector<RewardChest> chests;
        bool replayed;
    } cases[] = {
        {{chest(0, true), chest(1, false)}, true},
        // Two ordinary chests in the first slots: the lesson's own was opened already.
        {{chest(0, false), chest(1, false)}, false},
        {{chest(1, false), chest(0, true, true)}, false},
        {{chest(0, true)}, false},
        {{chest(0, true), chest(1, false, true)}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        Globals::chests = c.chests;
        EXPECT_EQ(InGameTutorial::tutorialChestsWaiting(), c.replayed) << c.chests.size();
    }
    Globals::chests.clear();
}

} // namespace
