#pragma once
// Goblins: quick club fighters whose chiefs call up a thorny growth that strikes up to three
// heroes at once.

#include "Enemy.h"

class Goblin : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Goblin(QObject* parent = nullptr);

    QPointF lootGoblinSpawnPoint{20, 0};

    // The cast: the growth at the goblin, then a critical blow on up to three heroes.
    void spawnGoblinGrowth();
    void HideHealthbar();

protected:
    void hookAnimationEvents() override;
};
