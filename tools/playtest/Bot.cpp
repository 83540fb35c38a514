#include "Bot.h"

#include "CommandLine.h"
#include "Globals.h"
#include "PlayFailure.h"
#include "Pointer.h"
#include "Saves.h"
#include "Screen.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "StateProbe.h"
#include "TutorialManager.h"
#include "TutorialRewards.h"
#include "TutorialRules.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <set>

namespace {

// How often the bot looks at the screen, in game seconds.
constexpr double lookEvery = 0.25;
// A run ends when the tutorial has not moved on for this long, or after this long in all.
constexpr double stalledAfter = 40 * 60;
constexpr double longestRun = 8 * 60 * 60;
// Where it taps the battlefield: among the enemies, clear of the bars.
constexpr QPointF fieldSpot{0.68, 0.42};
// A drag the hand shows goes this share of the screen upwards.
constexpr double dragShare = 0.3;
constexpr int dragSteps = 12;
// A swipe the hand shows goes this share of the screen across.
constexpr double swipeShare = 0.35;
constexpr double holdSeconds = 2;
constexpr const char* botName = "Ann";
// Once the tutorial waits only for the stages' hundreds, each look past a lesson gives this many.
constexpr int stagesGiven = 50;
constexpr int givenFromStep = 130;
// The steps that wait for the player to press what the hand shows, where an idle player rests.
constexpr int restSteps[] = {26, 35, 44, 58, 81, 96, 98, 112, 115, 131};
constexpr double restSeconds = 15 * 60;
constexpr double killedFor = 5;
constexpr int wildTaps = 3;
// Between lessons the bot spends its gold as a player does, this often.
constexpr double spendEvery = 30;
constexpr int rosterSlots = 6;

class Player
{
public:
    Player(Session& session) : session_(session) {}

    // One look at the screen and what a player does about it; false when nothing asked for anything.
    bool act();
    // Whatever screen or popup is left open is closed, as a player goes back to the fight; then
    // a tap on the battlefield.
    void play();
    // Closes the screen or popup left open; false when none is.
    bool closeScreens();
    // Taps anywhere on the screen, as a careless hand does.
    void tapWildly(std::mt19937_64& chance);
    // Opens the heroes, buys every skill level the gold allows for each hero and the hero a free
    // slot offers, and closes them again.
    void spendGold();

private:
    QQuickItem* find(const QString& name) const;
    bool shown(const QQuickItem* item) const;
    QPointF windowPoint(QPointF share) const;
    QPointF centreOf(QQuickItem* item) const;
    bool pressIfOffered(const QString& name);
    Pointer pointer();
    void tapAt(QPointF point);
    void holdAt(QPointF point, double seconds);
    void dragFrom(QPointF from, QPointF to);
    bool collectRewards();

    Session& session_;
    // The last sign showed HOLD: a finger stays down where the hand points.
    bool holding_ = false;
};

QQuickItem* Player::find(const QString& name) const
{
    std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = search(child)) return found;
        return nullptr;
    };
    return search(session_.window().contentItem());
}

bool Player::shown(const QQuickItem* item) const
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0) return false;
    return item != nullptr;
}

QPointF Player::windowPoint(QPointF share) const
{
    const QQuickWindow& window = session_.window();
    return {share.x() * window.width(), share.y() * window.height()};
}

QPointF Player::centreOf(QQuickItem* item) const
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

Pointer Player::pointer()
{
    Session& session = session_;
    return Pointer(session.window(), [&session] {
        return static_cast<quint64>(std::llround(session.time().monotonicSeconds() * 1000.0));
    });
}

void Player::tapAt(QPointF point)
{
    Pointer p = pointer();
    p.press(point);
    session_.frame();
    p.release(point);
    session_.frame();
}

void Player::tapWildly(std::mt19937_64& chance)
{
    std::uniform_real_distribution<double> share(0.02, 0.98);
    for (int i = 0; i < wildTaps; ++i)
        tapAt(windowPoint({share(chance), share(chance)}));
}

bool Player::pressIfOffered(const QString& name)
{
    QQuickItem* button = find(name);
    if (!shown(button) || !button->isEnabled() || !button->property("interactable").toBool() ||
        (button->property("affordable").isValid() && !button->property("affordable").toBool()))
        return false;
    tapAt(centreOf(button));
    session_.play(0.5);
    return true;
}

void Player::spendGold()
{
    QQuickItem* tab = find(QStringLiteral("HeroesTab"));
    if (!shown(tab) || !tab->isEnabled()) return;
    tapAt(centreOf(tab));
    session_.play(0.5);
    for (int slot = 0; slot < rosterSlots; ++slot) {
        QQuickItem* face = find(QStringLiteral("HeroSlot%1").arg(slot));
        if (!shown(face)) continue;
        tapAt(centreOf(face));
        session_.play(0.3);
        pressIfOffered(QStringLiteral("BuyHero"));
        pressIfOffered(QStringLiteral("BuyAll"));
        // A slot that is locked or out of reach says so in a popup of its own.
        if (!shown(find(QStringLiteral("HeroSlot%1").arg(slot)))) break;
    }
    closeScreens();
}

void Player::holdAt(QPointF point, double seconds)
{
    Pointer p = pointer();
    p.press(point);
    session_.frame();
    session_.play(seconds);
    p.release(point);
    session_.frame();
}

void Player::dragFrom(QPointF from, QPointF to)
{
    Pointer p = pointer();
    p.press(from);
    session_.frame();
    for (int step = 1; step <= dragSteps; ++step) {
        p.move(from + (to - from) * (static_cast<double>(step) / dragSteps));
        session_.frame();
    }
    p.release(to);
    session_.frame();
}

// The reward popup: every glowing step is collected, then the popup closed.
bool Player::collectRewards()
{
    QQuickItem* popup = find(QStringLiteral("TutorialCompletionPopup"));
    if (!shown(popup)) return false;
    for (int step = 0; step < 9; ++step) {
        QQuickItem* card = find(QStringLiteral("TutorialReward%1").arg(step));
        QQuickItem* face = card ? card->parentItem() : nullptr;
        if (shown(card) && face && face->property("stepState").toInt() == 2) {
            tapAt(centreOf(card));
            session_.play(1);
            return true;
        }
    }
    if (QQuickItem* close = find(QStringLiteral("TutorialRewardsClose")); shown(close))
        tapAt(centreOf(close));
    return true;
}

bool Player::closeScreens()
{
    static const char* const closers[] = {"CloseHeroInfo",  "CloseChestPopup", "CloseRankUp",
                                          "CloseRunePopup", "CloseUpgrade",    "CloseStack",
                                          "CloseWorldMap",  "ClosePlayer",     "ClosePanel"};
    for (const char* name : closers)
        if (QQuickItem* close = find(QString::fromLatin1(name)); shown(close)) {
            tapAt(centreOf(close));
            return true;
        }
    return false;
}

void Player::play()
{
    if (!closeScreens()) tapAt(windowPoint(fieldSpot));
}

bool Player::act()
{
    // Buttons that a popup offers as its one way on: the terms, the claim at an eclipse's end.
    for (const char* name : {"ConsentAccept", "ClaimEclipse"})
        if (QQuickItem* button = find(QString::fromLatin1(name)); shown(button) && button->isEnabled()) {
            tapAt(centreOf(button));
            return true;
        }
    if (QQuickItem* field = find(QStringLiteral("TutorialNameField")); shown(field)) {
        tapAt(centreOf(field));
        pointer().type(QString::fromLatin1(botName));
        session_.frame();
        if (QQuickItem* confirm = find(QStringLiteral("ConfirmTutorialName"))) tapAt(centreOf(confirm));
        return true;
    }
    if (collectRewards()) return true;
    if (shown(find(QStringLiteral("TutorialHoldSign")))) holding_ = true;
    if (shown(find(QStringLiteral("TutorialTapSign")))) holding_ = false;
    if (QQuickItem* hand = find(QStringLiteral("TutorialPointer")); shown(hand)) {
        const QPointF tip = hand->mapToScene(QPointF(0, 0));
        const int swipe = hand->property("swipe").toInt();
        if (hand->property("held").toBool())
            holdAt(tip, holdSeconds);
        else if (swipe != 0)
            dragFrom(tip, tip - QPointF(swipe * swipeShare * session_.window().width(), 0));
        else if (hand->property("drag").toBool())
            dragFrom(tip, tip - QPointF(0, dragShare * session_.window().height()));
        else if (holding_)
            holdAt(tip, holdSeconds);
        else
            tapAt(tip);
        return true;
    }
    if (holding_) {
        holdAt(windowPoint(fieldSpot), holdSeconds);
        return true;
    }
    if (shown(find(QStringLiteral("TutorialSpeech"))) || shown(find(QStringLiteral("TutorialTapSign")))) {
        tapAt(windowPoint(fieldSpot));
        return true;
    }
    return false;
}

} // namespace

int Bot::run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
             std::ostream& err)
{
    // A new player is asked for the terms before anything else, and the bot answers.
    Session session(time, log,
                    {options.dataFolder, options.windowOr(CommandLine::scriptWindow), options.seed,
                     options.language, options.askTerms || options.followTutorial});
    const int goal = options.untilTutorialStage.value_or(tutorial::finished);
    auto reached = [goal](int stage) { return stage == tutorial::finished || (stage >= goal && stage > 0); };
    try {
        Saves::prepare(options.save, session, options.tutorialStage);
        session.launch();
        Player player(session);
        std::set<int> met;
        std::mt19937_64 chance(options.seed);
        double spentAt = time.monotonicSeconds();
        int last = INT_MIN;
        double lastMoved = time.monotonicSeconds();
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
            if (reached(stage)) break;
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
                out << StateProbe::snapshot().dump() << std::endl;
                return 1;
            }
            if (player.act()) continue;
            // Nothing asks for anything: the bot plays, and past the lessons it is given its stages.
            if (stage >= givenFromStep && stage % tutorial::worldMapLessonStep == 0) {
                // The map a lesson left open is closed first, as a player would, which is when a
                // reward may come due.
                if (!player.closeScreens())
                    Globals::setStage(std::max(Globals::stage(), Globals::maxStage()) + stagesGiven);
            } else if (now - spentAt > spendEvery) {
                spentAt = now;
                player.spendGold();
            } else {
                player.play();
            }
        }
        out << StateProbe::snapshot().dump() << std::endl;
        // A finished tutorial has paid every one of its rewards.
        if (TutorialManager::tutorialStage() == tutorial::finished)
            for (int step = 0; step < tutorial::rewardSteps; ++step)
                if (!TutorialManager::collected(step)) {
                    err << fmt::format("playtest bot: the tutorial ended with reward step {} unpaid\n", step);
                    return 1;
                }
        return 0;
    } catch (const std::exception& e) {
        err << "playtest bot: " << e.what() << "\n";
        out << StateProbe::snapshot().dump() << std::endl;
        return 1;
    }
}
