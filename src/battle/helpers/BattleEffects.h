#pragma once
// Shared steps of the casts: picking heroes in a random order, and showing an effect template
// on the field for a while.

#include <QtCore/QPointF>
#include <QtCore/QString>

#include <vector>

class QQuickItem;
class Unit;

class BattleEffects
{
public:
    // Up to `count` living heroes, Merlin's object among the candidates, in a shuffled order.
    static std::vector<Unit*> pickHeroes(std::size_t count);
    // An instance of the effect at a world point on the field of `near`, gone after `seconds`: a
    // spell of the unit whose figure `near` is.
    static QQuickItem* spawnAt(const QString& prefab, QQuickItem* near, QPointF world, double seconds);
    // Takes every timed effect and floating number off the field at once, so that none of a scene
    // left behind floats on over the next one.
    static void clearField(QQuickItem* field);
    // Takes the spells a unit cast on the field, and its shots still in flight, off it at once: one
    // that leaves without a fall (a boss whose time ran out) takes them with it, and leaves everyone
    // else's.
    static void clearCastBy(QQuickItem* field, const Unit& caster);
    // How many timed effects and floating numbers the field shows.
    static int shownOn(QQuickItem* field);
    // How many seconds ago the oldest of them came on the field, 0 when it shows none.
    static double oldestOn(QQuickItem* field);
};
