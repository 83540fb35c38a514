#include "TutorialRules.h"

namespace tutorial {

namespace {

constexpr int chestsFirstStage = 11;
constexpr int heroesFirstStage = 12;
constexpr int heroesLastStage = 18;
constexpr int heroesFullParty = 3;
constexpr int journeysAbove = 20;
constexpr int rankUpAbove = 40;
constexpr int eclipseAbove = 41;
constexpr int worldMapEvery = 100;
constexpr int finalHintFrom = 1000;
constexpr int chestsBattleStage = 10;
constexpr int runesBattleStage = 30;
constexpr int bossEvery = 10;
constexpr int lessonRelicsFrom = 40;

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A stage inside the opening battle after its fight: the login moves it on to the chests.
bool openingAfterFight(int stage)
{
    return within(stage, 12, 24) || stage == -14 || stage == -15 || stage == -18 || stage == -21 ||
           stage == -22;
}

DueLesson lesson(Lesson which)
{
    return DueLesson{which, 0};
}

StartRepair repairTo(int stage)
{
    return StartRepair{stage, std::nullopt};
}

} // namespace

bool bossPaysLessonRelics(int stage, int battleStage)
{
    return stage == rankUpLesson && battleStage >= lessonRelicsFrom && battleStage % bossEvery == 0;
}

DueLesson dueLesson(int stage, int maxStage, int heroes, bool heroBought, int battleStage)
{
    if (stage == chestsLesson && maxStage >= chestsFirstStage) return lesson(Lesson::Chests);
    // Hero selection comes at 34, and again at 40 while the party is small, as long as the early
    // stages last.
    const bool heroSelection =
        (stage == heroLesson && maxStage >= heroesFirstStage) ||
        (stage == journeysLesson && within(maxStage, heroesFirstStage, heroesLastStage) &&
         heroes < heroesFullParty);
    if (heroSelection) {
        // The hero on his way may fill the party: the lesson waits for the answer, or its showcase
        // would offer a slot that fills under it.
        if (heroBought && heroes < heroesFullParty) return {};
        return lesson(heroes >= heroesFullParty ? Lesson::SkipNewHero : Lesson::NewHero);
    }
    if (stage == journeysLesson && maxStage > journeysAbove) return lesson(Lesson::Journeys);
    // The lesson spends the relics a boss pays it: it waits for the stage after such a boss, so that
    // a player who passed stage 40 before it came still has them.
    if (stage == rankUpLesson && maxStage > rankUpAbove && bossPaysLessonRelics(stage, battleStage - 1))
        return lesson(Lesson::RankUp);
    if (stage == eclipseLesson && maxStage > eclipseAbove) return lesson(Lesson::Eclipse);
    if (stage == perksLesson) return lesson(Lesson::Perks);
    for (int part = 0; part < worldMapLessons; ++part)
        if (stage == firstWorldMapLesson + part * worldMapLessonStep && maxStage > (part + 1) * worldMapEvery)
            return {Lesson::WorldMap, part};
    if (stage == finalHint && maxStage >= finalHintFrom) return lesson(Lesson::FinalHint);
    return {};
}

std::optional<int> loginRepair(int stage, int accountBattleStage)
{
    // A known account on a fresh install: the tutorial was played on another device.
    if (accountBattleStage >= 2 && stage == openingBattle) return finished;
    if (within(stage, 0, lastRestartedOpeningStage) || stage == -1) return openingBattle;
    if (openingAfterFight(stage)) return chestsLesson;
    return std::nullopt;
}

std::optional<StartRepair> startRepair(int stage, int maxStage, bool tutorialChestsWaiting)
{
    if (within(stage, 25, 33) && maxStage > chestsBattleStage) {
        // Replayed only while both of its chests still wait; otherwise it is over.
        if (tutorialChestsWaiting) return StartRepair{chestsLesson, chestsBattleStage};
        return repairTo(heroLesson);
    }
    // Hero selection is begun again from its start condition.
    if (within(stage, 35, 39)) return repairTo(heroLesson);
    if (within(stage, 41, 50) || stage == -46 || stage == 433) return repairTo(runesLesson);
    // The runes lesson begins again at its drop. A party far past stage 30 would wait for its next
    // boss stage, ten stages on for every time it was left: it goes back to stage 30, whose boss
    // brings the lesson's rune again within the minute.
    if (within(stage, runesLesson, 67) && maxStage > runesBattleStage)
        return StartRepair{runesLesson, runesBattleStage};
    if (within(stage, 56, 67)) return repairTo(runesLesson);
    if (within(stage, 81, 98)) return repairTo(eclipseLesson);
    if (within(stage, 99, 109)) return repairTo(eclipseFought);
    // 120 is no step of either.
    if (within(stage, 111, 119) || within(stage, 121, 129)) return repairTo(firstWorldMapLesson);
    if (within(stage, firstWorldMapLesson + 1, finalHint - 1) && stage % worldMapLessonStep != 0)
        return repairTo((stage / worldMapLessonStep + 1) * worldMapLessonStep);
    if (within(stage, -115, -110)) return repairTo(perksLesson);
    return std::nullopt;
}

} // namespace tutorial
