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
// How often, between lessons, it spends its gold on the heroes, and how long it waits on a screen.
constexpr double strengthenEvery = 90;
constexpr double stepPause = 0.5;
constexpr double purchasePause = 2;
constexpr int heroSlots = 6;

// The steps at which the tutorial waits for the battle to start its next lesson.
bool betweenLessons(int step)
{
    for (int waiting :
         {tutorial::chestsLesson, tutorial::heroLesson, tutorial::journeysLesson, tutorial::runesLesson,
          tutorial::rankUpLesson, tutorial::eclipseLesson, tutorial::perksLesson})
        if (step == waiting) return true;
    return step >= givenFromStep && step % tutorial::worldMapLessonStep == 0;
}

class Player
{
public:
    Player(Session& session) : session_(session) {}

    // One look at the screen and what a player does about it; false when nothing asked for anything.
    bool act();
    // Whatever screen or popup is left open is closed, as a player goes back to the fight; then
    // a tap on the battlefield.
    void play();
    // Between lessons a player spends the gold: every skill of each hero at once, and a hero for an
    // empty slot once the gold reaches it.
    void strengthen();
    void rankUp();

private:
    QQuickItem* find(const QString& name) const;
    bool shown(const QQuickItem* item) const;
    bool pressable(const QQuickItem* item) const;
    QPointF windowPoint(QPointF share) const;
    QPointF centreOf(QQuickItem* item) const;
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

void Player::play()
{
    static const char* const closers[] = {"CloseHeroInfo",  "CloseChestPopup", "CloseRankUp",
                                          "CloseRunePopup", "CloseUpgrade",    "CloseStack",
                                          "CloseWorldMap",  "ClosePanel"};
    for (const char* name : closers)
        if (QQuickItem* close = find(QString::fromLatin1(name)); shown(close)) {
            tapAt(centreOf(close));
            return;
        }
    tapAt(windowPoint(fieldSpot));
}

bool Player::pressable(const QQuickItem* item) const
{
    return shown(item) && item->property("interactable").toBool();
}

// With every skill at its cap the hero asks for his next star; the bot pays with mana and relics
// when it has them, and closes what the shortage opens when it has not.
void Player::rankUp()
{
    QQuickItem* open = find(QStringLiteral("OpenRankUp"));
    if (!pressable(open)) return;
    tapAt(centreOf(open));
    session_.play(stepPause);
    if (QQuickItem* rank = find(QStringLiteral("RankUpHero")); shown(rank)) {
        tapAt(centreOf(rank));
        session_.play(stepPause);
    }
    if (QQuickItem* pay = find(QStringLiteral("PayWithResources")); pressable(pay)) {
        tapAt(centreOf(pay));
        session_.play(purchasePause);
    }
    for (const char* name : {"CloseNotEnoughResources", "CloseRankUp", "BackFromRankUp"})
        if (QQuickItem* close = find(QString::fromLatin1(name)); shown(close)) {
            tapAt(centreOf(close));
            session_.play(stepPause);
        }
}

void Player::strengthen()
{
    QQuickItem* heroes = find(QStringLiteral("HeroesTab"));
    if (!shown(heroes)) return;
    tapAt(centreOf(heroes));
    session_.play(stepPause);
    for (int slot = 0; slot < heroSlots; ++slot) {
        QQuickItem* card = find(QStringLiteral("HeroSlot%1").arg(slot));
        if (!shown(card)) break;
        tapAt(centreOf(card));
        session_.play(stepPause);
        if (QQuickItem* buy = find(QStringLiteral("BuyHero")); pressable(buy)) {
            tapAt(centreOf(buy));
            session_.play(purchasePause);
            break;
        }
        if (QQuickItem* back = find(QStringLiteral("BackToRoster")); shown(back)) {
            tapAt(centreOf(back));
            session_.play(stepPause);
        }
        if (QQuickItem* all = find(QStringLiteral("BuyAll")); pressable(all)) {
            tapAt(centreOf(all));
            session_.play(stepPause);
        }
        rankUp();
    }
    if (QQuickItem* close = find(QStringLiteral("ClosePanel")); shown(close)) tapAt(centreOf(close));
}

bool Player::act()
{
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
        const QPointF dragBy = hand->property("dragBy").toPointF();
        if (swipe != 0)
            dragFrom(tip, tip - QPointF(swipe * swipeShare * session_.window().width(), 0));
        else if (hand->property("drag").toBool() && !dragBy.isNull())
            // The hand draws the way from one control to another: a card into its slot.
            dragFrom(tip, hand->mapToScene(dragBy));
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
    Session session(
        time, log,
        {options.dataFolder, options.windowOr(CommandLine::scriptWindow), options.seed, options.language});
    const int goal = options.untilTutorialStage.value_or(tutorial::finished);
    auto reached = [goal](int stage) { return stage == tutorial::finished || (stage >= goal && stage > 0); };
    try {
        Saves::prepare(options.save, session, options.tutorialStage);
        session.launch();
        Player player(session);
        int last = INT_MIN;
        double lastMoved = time.monotonicSeconds();
        double lastStrengthened = lastMoved;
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
            if (now - lastMoved > stalledAfter || now - start > longestRun) {
                err << fmt::format("playtest bot: stuck at tutorial step {} on stage {}\n", stage,
                                   Globals::stage());
                out << StateProbe::snapshot().dump() << std::endl;
                return 1;
            }
            if (player.act()) continue;
            if (betweenLessons(stage) && stage < givenFromStep && now - lastStrengthened > strengthenEvery) {
                lastStrengthened = now;
                player.strengthen();
                continue;
            }
            // Nothing asks for anything: the bot plays, and past the lessons it is given its stages.
            if (stage >= givenFromStep && stage % tutorial::worldMapLessonStep == 0)
                Globals::setStage(std::max(Globals::stage(), Globals::maxStage()) + stagesGiven);
            else
                player.play();
        }
        out << StateProbe::snapshot().dump() << std::endl;
        return 0;
    } catch (const std::exception& e) {
        err << "playtest bot: " << e.what() << "\n";
        out << StateProbe::snapshot().dump() << std::endl;
        return 1;
    }
}
