#pragma once
// Celts: spear and sword raiders whose druids call a stream of light onto three heroes at once.

#include "Enemy.h"

class Celt : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Celt(QObject* parent = nullptr);
    // The cast: a triskele at the celt, a stream and a critical bolt to each of up to three heroes.
    void spawnCelt2Fx();
    // The chief's critical blow: his fury flares, then the closest hero takes it.
    void spawnCelt3CritFx();

protected:
    void hookAnimationEvents() override;
};
