#pragma once
// Skeleton archers: they stand back and shoot, a plain arrow or, on a critical draw, a burning one.

#include "Enemy.h"

class Skeleton : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Skeleton(QObject* parent = nullptr);

    // Looses an arrow at the nearest hero from the nocked arrow's point; isCrit picks the shot.
    void archerAttack(int isCrit);

protected:
    void hookAnimationEvents() override;
};
