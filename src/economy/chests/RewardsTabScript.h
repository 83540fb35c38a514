#pragma once
// The rewards screen's two tabs, the chests and the missions.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class RewardsTabScript : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* chestsBtn MEMBER chestsBtn REQUIRED)
    Q_PROPERTY(engine::Pressable* missionsBtn MEMBER missionsBtn REQUIRED)
    Q_PROPERTY(QQuickItem* chestsPanel MEMBER chestsPanel REQUIRED)
    Q_PROPERTY(QQuickItem* missionsPanel MEMBER missionsPanel REQUIRED)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)

public:
    explicit RewardsTabScript(QObject* parent = nullptr) : Behaviour(parent) {}

    // 0 the chests, 1 the missions; the badges read it.
    static inline int selectedTabIndex = 0;

    void onChestsClick();
    void onMissionsClick();
    void SetTabVisible(QQuickItem* tab);
    void HideChestPanel();
    int selected() const { return selectedTabIndex; }

Q_SIGNALS:
    void selectedChanged();

protected:
    void onCreate() override;

private:
    // The tab of that index and its panel, unless it is open already.
    void openTab(int index, QQuickItem* panel);

    engine::Pressable* chestsBtn = nullptr;
    engine::Pressable* missionsBtn = nullptr;
    QQuickItem* chestsPanel = nullptr;
    QQuickItem* missionsPanel = nullptr;
    QQuickItem* selectedTab = nullptr;
};
