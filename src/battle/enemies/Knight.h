#pragma once
// Knights of the enemy house: they fight with the common blows and casts alone.

#include "Enemy.h"

class Knight : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Knight(QObject* parent = nullptr) : Enemy(parent) {}
};
