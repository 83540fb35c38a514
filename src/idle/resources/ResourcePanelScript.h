#pragma once
// The top resource panel: gold, mana, dust and gem counters with their icons, and the stage with
// its five wave icons. A counter pulses when its balance grows, as loot lands.

#include "Behaviour.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class ResourcePanelScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* goldCounter MEMBER goldCounter REQUIRED)
    Q_PROPERTY(QQuickItem* manaCounter MEMBER manaCounter REQUIRED)
    Q_PROPERTY(QQuickItem* dustCounter MEMBER dustCounter REQUIRED)
    Q_PROPERTY(QQuickItem* gemsCounter MEMBER gemsCounter REQUIRED)

public:
    explicit ResourcePanelScript(QObject* parent = nullptr) : Behaviour(parent) {}

    static inline QPointer<ResourcePanelScript> Instance;

    // Shows the four balances.
    void initResources();
    // Shows the stage and marks each wave icon done, current or next.
    void updateWaveIcons();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void show(QQuickItem* counter, double value, bool grew);

    QQuickItem* goldCounter = nullptr;
    QQuickItem* manaCounter = nullptr;
    QQuickItem* dustCounter = nullptr;
    QQuickItem* gemsCounter = nullptr;
};
