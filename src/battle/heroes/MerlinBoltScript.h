#pragma once
// A bolt of Merlin's in flight: it flies to the point it was aimed at and, if its enemy still
// stands, hits it there, with Merlin's damage worked out at the moment of impact, or the fixed
// damage of an orb's bolt. It stands still while the battle is paused.

#include "Behaviour.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>

class Enemy;
class Merlin;

class MerlinBoltScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fxPrefab MEMBER fxPrefab)
    Q_PROPERTY(double fxDuration MEMBER fxDuration)
    Q_PROPERTY(bool isCrit MEMBER isCrit)

public:
    // Bolts hit far harder in the opening battle, so that its scripted fight always ends.
    static constexpr double openingBattleFactor = 1e60;
    static constexpr int lastOpeningBattleStage = 3;

    explicit MerlinBoltScript(QObject* parent = nullptr);

    // Damage the bolts have dealt in this run of the game, for play scripts.
    static inline double dealtInRun = 0;

    QPointF targetPos;
    QString fxPrefab;
    QPointer<Enemy> target;
    QPointer<Merlin> source;
    // Fixed damage of an orb's bolt; below 0 for Merlin's own bolts.
    double damage = -1;
    double fxDuration = 0.3;
    bool isCrit = false;

    // Where the bolt stands, in world units.
    QPointF position() const;
    void setPosition(QPointF world);

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    void impact();
};
