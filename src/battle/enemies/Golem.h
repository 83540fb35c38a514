#pragma once
// Golems: slow, heavy stone that fights with the common blows alone.

#include "Enemy.h"

class Golem : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Golem(QObject* parent = nullptr);
};
