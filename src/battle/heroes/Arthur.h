#pragma once
// Arthur, the sword of the party: a melee hero who grows from squire to knight to king.

#include "Hero.h"

class Arthur : public Hero
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Arthur(QObject* parent = nullptr);
    // TODO(feature): Arthur: his blows, his shield's defence and his active skill.
};
