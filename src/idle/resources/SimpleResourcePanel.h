#pragma once
// A small panel of the four balances alone (gold, mana, dust and gems, in the short number format),
// for a screen that wants them in sight without the stage and the waves of the top panel.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class SimpleResourcePanel : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    // Each a counter with a `text`.
    Q_PROPERTY(QQuickItem* gold MEMBER gold REQUIRED)
    Q_PROPERTY(QQuickItem* mana MEMBER mana REQUIRED)
    Q_PROPERTY(QQuickItem* dust MEMBER dust REQUIRED)
    Q_PROPERTY(QQuickItem* gem MEMBER gem REQUIRED)

public:
    explicit SimpleResourcePanel(QObject* parent = nullptr) : Behaviour(parent) {}

protected:
    void onUpdate() override;

private:
    QQuickItem* gold = nullptr;
    QQuickItem* mana = nullptr;
    QQuickItem* dust = nullptr;
    QQuickItem* gem = nullptr;
};
