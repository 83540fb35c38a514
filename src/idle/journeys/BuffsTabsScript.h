#pragma once
// The tabs across the top of the Buffs screen: journeys, potions and spells. A tab the screen does
// not open yet says it is coming and changes nothing.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <array>

class BuffsTabsScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* journeysBtn MEMBER journeysBtn REQUIRED)
    Q_PROPERTY(engine::Pressable* potionsBtn MEMBER potionsBtn REQUIRED)
    Q_PROPERTY(engine::Pressable* spellsBtn MEMBER spellsBtn REQUIRED)
    Q_PROPERTY(QQuickItem* journeys MEMBER journeys REQUIRED)
    Q_PROPERTY(QQuickItem* potions MEMBER potions)
    Q_PROPERTY(QQuickItem* spells MEMBER spells)

public:
    explicit BuffsTabsScript(QObject* parent = nullptr) : Behaviour(parent) {}

    static inline int selectedTabIndex = 0;

    void onTabClick(int tab);

protected:
    void onCreate() override;
    void onStart() override;

private:
    void showLooks(int tab);

    engine::Pressable* journeysBtn = nullptr;
    engine::Pressable* potionsBtn = nullptr;
    engine::Pressable* spellsBtn = nullptr;
    QQuickItem* journeys = nullptr;
    QQuickItem* potions = nullptr;
    QQuickItem* spells = nullptr;
};
