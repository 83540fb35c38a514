#include "RewardsTabScript.h"

#include "Node.h"
#include "SoundManager.h"

void RewardsTabScript::onCreate()
{
    selectedTabIndex = 0;
    connect(chestsBtn, &engine::Pressable::clicked, this, &RewardsTabScript::onChestsClick);
    connect(missionsBtn, &engine::Pressable::clicked, this, &RewardsTabScript::onMissionsClick);
    engine::Node::setActive(missionsPanel, false);
    SetTabVisible(chestsPanel);
    Q_EMIT selectedChanged();
}

void RewardsTabScript::onChestsClick()
{
    if (selectedTabIndex == 0) return;
    SoundManager::PlaySound(SoundType::TopNavigation);
    selectedTabIndex = 0;
    SetTabVisible(chestsPanel);
    Q_EMIT selectedChanged();
}

void RewardsTabScript::onMissionsClick()
{
    if (selectedTabIndex == 1) return;
    SoundManager::PlaySound(SoundType::TopNavigation);
    selectedTabIndex = 1;
    SetTabVisible(missionsPanel);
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
