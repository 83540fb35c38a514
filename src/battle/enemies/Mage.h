#pragma once
// Mages: hexers, frost warlocks and pyromancers who shoot from the staff and rain spells on the heroes.

#include "Enemy.h"

class Mage : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Mage(QObject* parent = nullptr);
    // A shot from the staff at the closest hero, critical when isCrit is 1.
    void mageAttack(int isCrit);
    // A spell falling on each of up to three heroes.
    void mageCast();
    // A fire ball at every hero standing.
    void fireMageCast();

protected:
    void hookAnimationEvents() override;
};
