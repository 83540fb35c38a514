#pragma once
// Samurai: foot soldiers, samurai and warlords who fight with the common blows and casts alone.

#include "Enemy.h"

class Samurai : public Enemy
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE explicit Samurai(QObject* parent = nullptr) : Enemy(parent) {}
};
