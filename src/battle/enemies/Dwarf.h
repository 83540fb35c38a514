#pragma once
// Dwarves: miners, rune-wardens and sea raiders; their shouts shake up to three heroes, and the raiders throw
// axes.

#include "Enemy.h"

class Dwarf : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Dwarf(QObject* parent = nullptr);
    // The critical blow under a flash of runes, on the closest hero.
    void spawnCritFx();
    // The shout: a critical blow on each of up to three heroes; it does not come again.
    void dwarfCast();
    // The raider's cast: a thrown axe at each of up to three heroes.
    void vikingDwarfCast();

protected:
    void hookAnimationEvents() override;
};
