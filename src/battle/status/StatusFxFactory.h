#pragma once
// Puts a status effect on a fighter, from its template in the registry.

class QQuickItem;
class Unit;

enum class StatusFxType
{
    Stunned = 0,
    Bleeding = 1,
    Slowed = 2,
    Invulnerable = 3
};

class StatusFxFactory
{
public:
    // The effect under the carrier's status anchor; a type this cannot make throws.
    static QQuickItem* MakeStatusFx(Unit* source, StatusFxType type, float duration, float slowCoef);
};
