#pragma once
// The tutorial's rules on its one saved number, apart from any scene: which lesson the battle
// stage starts, and how a stage saved in the middle of a lesson is put right when the game starts
// again. The director and the login carry out what these decide.

#include <optional>

namespace tutorial {

// Stage values the rest of the game names.
inline constexpr int openingBattle = 0;
inline constexpr int lastRestartedOpeningStage = 11;
inline constexpr int chestsLesson = 25;
inline constexpr int heroLesson = 34;
inline constexpr int journeysLesson = 40;
inline constexpr int runesLesson = 55;
inline constexpr int rankUpLesson = 80;
inline constexpr int eclipseLesson = 90;
inline constexpr int eclipseFought = 109;
inline constexpr int perksLesson = 110;
inline constexpr int firstWorldMapLesson = 130;
inline constexpr int worldMapLessonStep = 10;
inline constexpr int worldMapLessons = 9;
inline constexpr int finalHint = 220;
inline constexpr int finished = 1000;

enum class Lesson
{
    None,
    Chests,
    NewHero,
    // The third hero slot was filled without the lesson: it is passed over.
    SkipNewHero,
    Journeys,
    RankUp,
    Eclipse,
    Perks,
    WorldMap,
    FinalHint
};

struct DueLesson
{
    Lesson lesson = Lesson::None;
    // The world-map lesson, 0 to 8.
    int worldMapPart = 0;
};

// The lesson a change of the battle stage to `battleStage` starts, at tutorial stage `stage` with
// the highest battle stage `maxStage` and `heroes` in the party, `heroBought` while the purchase of
// one more waits for its answer; at most one.
DueLesson dueLesson(int stage, int maxStage, int heroes, bool heroBought, int battleStage);

// Whether the boss of `battleStage` pays the rank-up lesson's relics at tutorial stage `stage`.
bool bossPaysLessonRelics(int stage, int battleStage);

// The login's repair: the stage a known account goes on from, or none to keep it. A stage of 0
// comes back for a player who starts the opening battle again.
std::optional<int> loginRepair(int stage, int accountBattleStage);

struct StartRepair
{
    int stage = 0;
    // The battle stage to go back to, so that the lesson's start comes again.
    std::optional<int> battleStage;
};

// The repair when the director first runs. `tutorialChestsWaiting` tells whether both chests of
// the chest lesson still wait in their slots, so that the lesson can be played again.
std::optional<StartRepair> startRepair(int stage, int maxStage, bool tutorialChestsWaiting);

} // namespace tutorial
