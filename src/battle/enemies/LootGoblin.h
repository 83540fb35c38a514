#pragma once
// The loot goblin: a fat purse on legs. It stands to be robbed while the goblin wave's timer runs;
// when the timer lets it go it runs off to the right, and once out of sight it is gone with its
// loot and the interrupted wave is played again.

#include "Enemy.h"

class LootGoblin : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* standingParameter = "Not_Running_Away";
    static constexpr double runSpeed = 32;

    Q_INVOKABLE explicit LootGoblin(QObject* parent = nullptr);

    QPointF lootGoblinSpawnPoint{20, 0};

    void HideHealthbar();

protected:
    void onUpdate() override;
    void hookAnimationEvents() override;
};
