#pragma once
// Mordred, the dark knight: his cast strikes every hero standing, and his critical blow sends a wave at one.

#include "Enemy.h"

class Mordred : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Mordred(QObject* parent = nullptr);
    // The cast: his aura flares and every active hero takes a critical blow and reels.
    void SpawnCastFx();
    // The critical blow: a wave of dark steel at one hero.
    void SpawnCritFx();

protected:
    void hookAnimationEvents() override;
};
