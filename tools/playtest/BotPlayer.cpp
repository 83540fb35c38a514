#include "BotPlayer.h"

#include "Session.h"
#include "SimulatedTime.h"
#include "TutorialRules.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <cmath>
#include <functional>

namespace bot {

namespace {

// Where it taps the battlefield: among the enemies, clear of the bars.
constexpr QPointF fieldSpot{0.68, 0.42};
// A drag the hand shows goes this share of the screen upwards.
constexpr double dragShare = 0.3;
constexpr int dragSteps = 12;
// A swipe the hand shows goes this share of the screen across.
constexpr double swipeShare = 0.35;
constexpr double holdSeconds = 2;
constexpr const char* botName = "Ann";
constexpr int wildTaps = 3;
// A rewarded video plays this long before it pays.
constexpr double videoSeconds = 6;

} // namespace

bool betweenLessons(int step)
{
    for (int waiting :
         {tutorial::chestsLesson, tutorial::heroLesson, tutorial::journeysLesson, tutorial::runesLesson,
          tutorial::rankUpLesson, tutorial::eclipseLesson, tutorial::perksLesson})
        if (step == waiting) return true;
    return step >= givenFromStep && step % tutorial::worldMapLessonStep == 0;
}

QQuickItem* Player::find(const QString& name) const
{
    if (indexedAt_ != session_.ticks()) {
        named_.clear();
        std::function<void(QQuickItem*)> index = [&](QQuickItem* item) {
            if (const QString own = item->objectName(); !own.isEmpty() && !named_.contains(own))
                named_.insert(own, item);
            for (QQuickItem* child : item->childItems())
                index(child);
        };
        index(session_.window().contentItem());
        indexedAt_ = session_.ticks();
    }
    return named_.value(name).data();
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
    return Pointer(session.window(), [&session] { return session.time().eventMilliseconds(); });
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

void Player::watchDragon()
{
    if (!pressIfOffered(QStringLiteral("DragonTap"))) return;
    if (pressIfOffered(QStringLiteral("WatchAd"))) {
        session_.play(videoSeconds);
        pressIfOffered(QStringLiteral("CloseVideo"));
    }
    pressIfOffered(QStringLiteral("CloseAdPopup"));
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

void Player::dragFrom(QPointF from, QPointF to, double holdBeforeLift)
{
    Pointer p = pointer();
    p.press(from);
    session_.frame();
    for (int step = 1; step <= dragSteps; ++step) {
        p.move(from + (to - from) * (static_cast<double>(step) / dragSteps));
        session_.frame();
    }
    if (holdBeforeLift > 0) session_.play(holdBeforeLift);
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
    // The popups first, which may lie over a screen, and the panels last; a stray tap may have
    // opened any of them (the options and their languages, a shortage).
    static const char* const closers[] = {
        "CloseHeroInfo",      "CloseChestPopup",   "CloseRankUp",    "CloseRunePopup",
        "CloseUpgrade",       "CloseAdPopup",      "CloseItemPopup", "CloseEssentialPopup",
        "CloseNotEnoughGems", "CloseLanguages",    "CloseStats",     "CloseNotEnoughResources",
        "CloseOptions",       "ClosePurchaseSlot", "SlotViewClose",  "JourneyRequirementsClose",
        "CloseStack",         "CloseWorldMap",     "ClosePlayer",    "ClosePanel"};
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
    // Buttons that a popup offers as its one way on: the terms, the report of the time away, the
    // claim at an eclipse's end; the plea for a rating, which it declines; and the connection notice
    // once it offers its close, which it does when the realm answered with a refusal.
    for (const char* name :
         {"ConsentAccept", "CollectWelcomeBack", "ClaimEclipse", "RateDecline", "CloseNoConnection"})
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
        const QPointF dragBy = hand->property("dragBy").toPointF();
        if (hand->property("held").toBool())
            holdAt(tip, holdSeconds);
        else if (swipe != 0)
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

} // namespace bot
