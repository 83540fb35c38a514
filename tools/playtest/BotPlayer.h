#pragma once
// The bot's eyes and hands: it finds what the screen shows by name, taps, holds and drags through
// real pointer events, and answers what the tutorial and the popups ask of a player.

#include "Pointer.h"

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <random>

class QQuickItem;
class Session;

namespace bot {

// From this tutorial step on the tutorial waits only for the stages' hundreds.
constexpr int givenFromStep = 130;
// Inside a lesson the bot waits this long for the next word before it plays on.
constexpr double lessonPatience = 4;

// The steps at which the tutorial waits for the battle to start its next lesson.
bool betweenLessons(int step);

class Player
{
public:
    explicit Player(Session& session) : session_(session) {}

    // One look at the screen and what a player does about it; false when nothing asked for anything.
    bool act();
    // Whatever screen or popup is left open is closed, as a player goes back to the fight; then
    // a tap on the battlefield.
    void play();
    // Closes the screen or popup left open; false when none is.
    bool closeScreens();
    // Taps anywhere on the screen, as a careless hand does.
    void tapWildly(std::mt19937_64& chance);
    // The dragon that flies over the field offers a bonus for a video: the bot watches it.
    void watchDragon();

    QQuickItem* find(const QString& name) const;
    bool shown(const QQuickItem* item) const;
    QPointF windowPoint(QPointF share) const;
    QPointF centreOf(QQuickItem* item) const;
    bool pressIfOffered(const QString& name);
    Pointer pointer();
    void tapAt(QPointF point);
    void holdAt(QPointF point, double seconds);
    // A finger held still before it lifts leaves a list or a map where it was, with no glide.
    void dragFrom(QPointF from, QPointF to, double holdBeforeLift = 0);

private:
    bool collectRewards();

    Session& session_;
    // Every named item by name, the first in the tree's order, as the screen stood at `indexedAt_`:
    // a look at the screen asks for dozens of names, and one walk of the tree serves them all.
    mutable QHash<QString, QPointer<QQuickItem>> named_;
    mutable std::optional<std::uint64_t> indexedAt_;
    // The last sign showed HOLD: a finger stays down where the hand points.
    bool holding_ = false;
};

} // namespace bot
