/*
 * Switches the rewards screen between two panels, keeping one node active at a time. A button
 * click goes through openTab, which ignores the tab already open, plays a sound, stores the index
 * and signals the change to QML.
 */
#include "RewardsTabScript.h"

#include "Node.h"
#include "SoundManager.h"

void RewardsTabScript::onCreate()
{
    // The index is static and outlives the screen, so it is set back to match the panel shown
    // below.
    selectedTabIndex = 0;
    connect(chestsBtn, &engine::Pressable::clicked, this, &RewardsTabScript::onChestsClick);
    connect(missionsBtn, &engine::Pressable::clicked, this, &RewardsTabScript::onMissionsClick);
    engine::Node::setActive(missionsPanel, false);
    SetTabVisible(chestsPanel);
    Q_EMIT selectedChanged();
}

void RewardsTabScript::onChestsClick()
{
    openTab(0, chestsPanel);
}

void RewardsTabScript::onMissionsClick()
{
    openTab(1, missionsPanel);
}

void RewardsTabScript::openTab(int index, QQuickItem* panel)
{
    if (selectedTabIndex == index) return;
    SoundManager::PlaySound(SoundType::TopNavigation);
    selectedTabIndex = index;
    SetTabVisible(panel);
    Q_EMIT selectedChanged();
}

void RewardsTabScript::SetTabVisible(QQuickItem* tab)
{
    if (selectedTab) engine::Node::setActive(selectedTab, false);
    engine::Node::setActive(tab, true);
    selectedTab = tab;
}

void RewardsTabScript::HideChestPanel()
{
    engine::Node::setActive(chestsPanel, false);
}

#include "moc_RewardsTabScript.cpp"
