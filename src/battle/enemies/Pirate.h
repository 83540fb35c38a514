#pragma once
// Pirates: cutlasses and anchors up close, and grappling hooks thrown at up to three heroes.

#include "Enemy.h"

class Pirate : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Pirate(QObject* parent = nullptr);
    // The cast: a hook flies from the pirate's hand to each of up to three heroes.
    void spawnPirateHooks();

protected:
    void hookAnimationEvents() override;
};
