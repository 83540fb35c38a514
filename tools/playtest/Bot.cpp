#include "Bot.h"

#include "BotLongGame.h"
#include "BotPlayer.h"
#include "CommandLine.h"
#include "GameLoop.h"
#include "Globals.h"
#include "PaceRecord.h"
#include "Saves.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "TutorialRewards.h"
#include "TutorialRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <set>

using bot::betweenLessons;
using bot::givenFromStep;
using bot::lessonPatience;

namespace {

// How often the bot looks at the screen, in game seconds.
constexpr double lookEvery = 0.25;
// A run ends when the tutorial has not moved on for this long, or after this long in all.
constexpr double stalledAfter = 40 * 60;
constexpr double longestRun = 8 * 60 * 60;
// Once the tutorial waits only for the stages' hundreds, each look past a lesson gives this many.
constexpr int stagesGiven = 50;
// The steps that wait for the player to press what the hand shows, where an idle player rests.
constexpr int restSteps[] = {26, 35, 44, 58, 81, 96, 98, 112, 115, 131};
constexpr double restSeconds = 15 * 60;
constexpr double killedFor = 5;
// Between lessons the bot goes round its screens this often, and it looks at the tutorial's rewards
// this often.
constexpr double keepUpEvery = 30;
constexpr double rewardsLookEvery = 180;

// Plays the tutorial up to the goal as a player would; false, once it has said where, when the
// tutorial stuck on the way.
bool followTutorial(const CommandLine& options, Session& session, SimulatedTime& time, std::ostream& out,
                    std::ostream& err)
{
    const int goal = options.untilTutorialStage.value_or(tutorial::finished);
    auto reached = [goal](int stage) { return stage == tutorial::finished || (stage >= goal && stage > 0); };
    bot::Player player(session);
    // Between lessons the bot keeps its party growing as a player does, on every screen.
    PaceRecord pace;
    bot::LongGame keeper(session, pace, out);
    std::set<int> met;
    std::set<int> kept;
    std::mt19937_64 chance(options.seed);
    int last = INT_MIN;
    double lastMoved = time.monotonicSeconds();
    double lastKept = lastMoved;
    double lastAsked = lastMoved;
    double lastLookedAtRewards = lastMoved;
    const double start = time.monotonicSeconds();
    while (true) {
        session.play(lookEvery);
        const int stage = TutorialManager::tutorialStage();
        const double now = time.monotonicSeconds();
        if (stage != last) {
            out << fmt::format("{:9.1f}s tutorialStage {} stage {}", now - start, stage, Globals::stage())
                << std::endl;
            last = stage;
            lastMoved = now;
        }
        if (reached(stage)) return true;
        if (met.insert(stage).second) {
            // Killed once at each step it meets, the game must take the player on from there.
            if (options.stress == "kill") {
                session.kill(killedFor);
                continue;
            }
            if (options.stress == "idle" &&
                std::find(std::begin(restSteps), std::end(restSteps), stage) != std::end(restSteps)) {
                session.play(restSeconds);
                continue;
            }
        }
        if (options.stress == "wild") player.tapWildly(chance);
        if (now - lastMoved > stalledAfter || now - start > longestRun) {
            err << fmt::format("playtest bot: stuck at tutorial step {} on stage {}\n", stage,
                               Globals::stage());
            return false;
        }
        if (player.act()) {
            lastAsked = now;
            continue;
        }
        const bool between = betweenLessons(stage);
        // Inside a lesson the next word or pointer comes by itself: a player waits for it a
        // moment before going back to the fight. The opening battle's fight is the lesson.
        const bool opening = stage < tutorial::chestsLesson;
        if (!between && !opening && now - lastAsked < lessonPatience) continue;
        // Past the lessons that the stages lead to, the bot is given its stages. The map a
        // lesson left open is closed first, as a player would, which is when a reward may come
        // due; a reward the icon still shows is looked at.
        if (between && stage >= givenFromStep && player.closeScreens()) continue;
        // The progress icon now and then, for a reward that came due while nothing asked; past
        // the first map lesson it shows only while that lesson's reward waits.
        const bool lastRewardOnly = stage >= tutorial::firstWorldMapLesson + tutorial::worldMapLessonStep;
        if (between && (lastRewardOnly || now - lastLookedAtRewards > rewardsLookEvery)) {
            lastLookedAtRewards = now;
            if (player.pressIfOffered(QStringLiteral("TutorialProgressIcon"))) continue;
        }
        if (between && stage >= givenFromStep) {
            // The party is kept up once at each of these steps, as a player goes round the
            // screens: the eclipse took every level, and the hero swapped in there has none.
            if (kept.insert(stage).second) {
                keeper.chores();
                continue;
            }
            Globals::setStage(std::max(Globals::stage(), Globals::maxStage()) + stagesGiven);
            // As a stage bonus does: a boss wave of the stage left behind must not call a boss
            // onto a stage that has none.
            if (GameLoop* loop = GameLoop::instance()) loop->settleNormalStage();
            continue;
        }
        // A boss is fought with every tap, not from behind the screens.
        const bool bossFight = player.shown(player.find(QStringLiteral("BossTimer")));
        if (between && !bossFight && now - lastKept > keepUpEvery) {
            lastKept = now;
            keeper.chores();
            continue;
        }
        if (opening) {
            player.play();
        } else {
            // The real fight: every skill that is ready, the dragon's bonus, and taps.
            keeper.castReady();
            player.watchDragon();
            player.play();
        }
    }
}

// The first of the tutorial's reward steps that a finished tutorial left unpaid, if any.
std::optional<int> unpaidReward()
{
    if (TutorialManager::tutorialStage() != tutorial::finished) return std::nullopt;
    for (int step = 0; step < tutorial::rewardSteps; ++step)
        if (!TutorialManager::collected(step)) return step;
    return std::nullopt;
}

} // namespace

int Bot::run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
             std::ostream& err)
{
    // A new player is asked for the terms before anything else, and the bot answers.
    Session session(time, log,
                    {options.dataFolder, options.windowOr(CommandLine::scriptWindow), options.seed,
                     options.language, options.askTerms || options.followTutorial, options.safeArea});
    try {
        Saves::prepare(options.save, session, options.tutorialStage);
        session.launch();
        if (options.hours > 0 || options.days > 0) return bot::playLong(options, session, out);
        const bool followed = followTutorial(options, session, time, out, err);
        out << StateProbe::snapshot().dump() << std::endl;
        if (!followed) return 1;
        // A finished tutorial has paid every one of its rewards.
        if (const std::optional<int> step = unpaidReward()) {
            err << fmt::format("playtest bot: the tutorial ended with reward step {} unpaid\n", *step);
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        err << "playtest bot: " << e.what() << "\n";
        out << StateProbe::snapshot().dump() << std::endl;
        return 1;
    }
}
