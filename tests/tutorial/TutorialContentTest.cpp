/*
 * Checks the tutorial's hint table against the label texts, and the rules for its gem rewards.
 * Hints come from the game's own table or from rows written in a test, and are then looked up by
 * number. The reward tests mostly call functions with plain numbers; the one for the unpaid last
 * reward also writes the static gemsCollected list, and empties it at the end so that no paid
 * steps leak into later tests.
 */
#include "HintPositions.h"
#include "TextResources.h"
#include "TextTable.h"
#include "TutorialManager.h"
#include "TutorialNotification.h"
#include "TutorialRewards.h"
#include "TutorialRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

// Gathers the first field of each row split at '='. Empty rows are skipped because they have no
// row[0] to read.
std::set<QString> labelKeys(const std::string& lang)
{
    std::set<QString> keys;
    for (const rules::Row& row :
         rules::splitTable(TextResources::readBuiltIn("config/labels_" + lang + ".txt"), '='))
        if (!row.empty()) keys.insert(QString::fromStdString(row[0]));
    return keys;
}

// Merlin says every hint of the game in every language, and no hint hides behind another of its number.
TEST(HintPositions, EveryHintOfTheGameHasItsWordsInEveryLanguage)
{
    const auto& hints = HintPositions::game().hints();
    // With no hints the loops below would pass without checking anything.
    ASSERT_FALSE(hints.empty());
    std::set<int> numbers;
    for (const HintInfo& hint : hints)
        EXPECT_TRUE(numbers.insert(hint.number).second) << "hint " << hint.number << " twice";
    for (const char* lang : {"en", "de", "ru"}) {
        SCOPED_TRACE(lang);
        const auto keys = labelKeys(lang);
        for (const HintInfo& hint : hints) {
            EXPECT_TRUE(keys.count(hint.description)) << hint.description.toStdString();
            // A hint may go without a title, and then it has no key to look up.
            if (!hint.title.isEmpty()) {
                EXPECT_TRUE(keys.count(hint.title)) << hint.title.toStdString();
            }
        }
    }
}

TEST(HintPositions, TheFirstHintOfANumberIsShownAndAMissingOneIsNone)
{
    // The second and third fields are the position, and "titled" builds the title key from the
    // number. Two rows share number 30: getting (0, -400) and not (5, 100) shows that the first
    // one wins.
    const HintPositions hints = HintPositions::fromTable("30;0;-400;420;200;1;1;left;titled\n"
                                                         "30;5;100;300;150;2;0;center;untitled\n"
                                                         "-35;0;300;420;200;0;3;middle;untitled\n");
    EXPECT_FALSE(hints.GetHintPosition(9));
    const auto first = hints.GetHintPosition(30);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->position, QPointF(0, -400));
    EXPECT_EQ(first->title, QStringLiteral("tutorial.hint.30.title"));
    EXPECT_FALSE(first->pointerOnTop());
    const auto negative = hints.GetHintPosition(-35);
    ASSERT_TRUE(negative);
    EXPECT_TRUE(negative->title.isEmpty());
    EXPECT_EQ(negative->hintBannerType, HintBannerType::Mordred);
    EXPECT_TRUE(negative->pointerOnTop());
}

TEST(HintPositions, ABrokenRowIsRefused)
{
    // Each row breaks one thing: a 9 in the sixth field, an unknown word where "left" stood, and
    // an end after three of nine fields.
    EXPECT_THROW(HintPositions::fromTable("30;0;-400;420;200;9;1;left;titled\n"), std::runtime_error);
    EXPECT_THROW(HintPositions::fromTable("30;0;-400;420;200;1;1;sideways;titled\n"), std::runtime_error);
    EXPECT_THROW(HintPositions::fromTable("30;0;-400\n"), std::runtime_error);
}

TEST(HintPositions, TheNameGoesInLastAndAsTyped)
{
    // The template holds a backslash and an n, which become a real line break. This has to happen
    // before the name goes in, or the same two characters typed in a name would break the line
    // too.
    EXPECT_EQ(HintPositions::descriptionFor(QStringLiteral("Well done, USERNAME!\\nOn we go."),
                                            QStringLiteral("Ann")),
              QStringLiteral("Well done, Ann!\nOn we go."));
    // A name that looks like markup or like the line-break sequence stays what was typed.
    const QString shown =
        HintPositions::descriptionFor(QStringLiteral("Hi USERNAME"), QStringLiteral("<b>\\n"));
    EXPECT_FALSE(shown.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(shown.contains(QLatin1Char('\n')));
}

TEST(TutorialRewards, EachStepIsReachedAtItsLessonsEnd)
{
    // The threshold itself counts: step 0 is reached at 20 but not at 19, step 6 at 109 but not at
    // 108.
    EXPECT_FALSE(tutorial::rewardReached(0, 19));
    EXPECT_TRUE(tutorial::rewardReached(0, 20));
    EXPECT_FALSE(tutorial::rewardReached(6, 108));
    EXPECT_TRUE(tutorial::rewardReached(6, 109));
    // The eclipse's hero-swap steps are negative and reach nothing.
    EXPECT_FALSE(tutorial::rewardReached(0, -111));
    EXPECT_TRUE(tutorial::rewardReached(8, 1000));
}

TEST(TutorialRewards, TheBarGrowsWithTheClimbTowardsTheNextLesson)
{
    const auto atWave1 = tutorial::rewardProgress(34, 11, 1);
    const auto atWave2 = tutorial::rewardProgress(34, 11, 2);
    // A difference of two doubles carries rounding, hence the tolerance. One wave more moves the
    // slider by 0.026, and the fill runs 0.01 ahead of it.
    EXPECT_NEAR(atWave2.slider - atWave1.slider, 0.026, 1e-9);
    EXPECT_NEAR(atWave1.fill, atWave1.slider + 0.01, 1e-9);
    EXPECT_DOUBLE_EQ(tutorial::rewardProgress(140, 1, 1).slider, 1);
    const auto other = tutorial::rewardProgress(47, 30, 3);
    EXPECT_DOUBLE_EQ(other.slider, 0);
    EXPECT_LT(other.fill, 0) << "the fill stays as it was";
}

TEST(TutorialRewards, TheIconShowsTheHighestStepPassed)
{
    // At stage 20 rewardReached(0, 20) already holds, yet the icon still gives 0; by 22 it gives
    // 1.
    EXPECT_EQ(tutorial::notificationStep(20, 0), 0);
    EXPECT_EQ(tutorial::notificationStep(22, 0), 1);
    EXPECT_EQ(tutorial::notificationStep(55, 0), 4);
    EXPECT_EQ(tutorial::notificationStep(109, 0), 7);
    EXPECT_EQ(tutorial::notificationStep(-110, 6), 6) << "no threshold passed: the last step stays";
}

// The last reward is offered for as long as it is unpaid, however far the lessons went on.
TEST(TutorialRewards, TheIconStaysWhileTheLastRewardIsUnpaid)
{
    // All steps but the last are paid, so only the last can keep the icon up.
    TutorialManager::gemsCollected.assign(tutorial::rewardSteps, true);
    TutorialManager::gemsCollected.back() = false;
    for (int stage : {60, 140, 175, 221})
        EXPECT_TRUE(TutorialNotification::shownAt(stage)) << stage;
    // Stage -1 and the finished stage hide the icon even though the last reward is still unpaid.
    EXPECT_FALSE(TutorialNotification::shownAt(-1));
    EXPECT_FALSE(TutorialNotification::shownAt(tutorial::finished));
    TutorialManager::gemsCollected.back() = true;
    EXPECT_FALSE(TutorialNotification::shownAt(175));
    TutorialManager::gemsCollected.clear();
}

// A paid step's gems reach what the game shows once, whatever it credited while the request waited.
TEST(TutorialRewards, APaidStepAddsItsRewardOnceToTheGemsShown)
{
    struct Case
    {
        const char* what;
        int shown, total;
        std::optional<int> reward;
        // True when shown already includes this step's gems, so that nothing more is added.
        bool counted;
        int expected;
    };
    // With a drop of 3 already credited, 13 + 15 gives 28; taking the answer's total of 25 would
    // lose the drop. Once counted, 28 stays 28, where adding again would give 43. Without a reward
    // to add, 13 is replaced by the total, 25.
    const Case cases[] = {
        {"the plain case", 10, 25, 15, false, 25},
        {"a drop of 3 credited while the step waited, its merge behind it", 13, 25, 15, false, 28},
        {"a download since counted the step and the drop", 28, 25, 15, true, 28},
        {"an answer naming no reward gives its total", 13, 25, std::nullopt, false, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tutorial::gemsAfterReward(c.shown, c.total, c.reward, c.counted), c.expected) << c.what;
}

} // namespace
