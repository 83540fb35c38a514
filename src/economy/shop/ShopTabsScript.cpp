/*
 * Switches the shop between tab items by activating one and deactivating the one before it. A
 * press handler passes its index and item to select(), which has SetTabVisible() swap the items
 * and then emits selectedChanged. The index is static, while the shown item belongs to the
 * instance.
 */
#include "ShopTabsScript.h"

#include "Node.h"
#include "SoundManager.h"

void ShopTabsScript::onCreate()
{
    claimInstance();
    selectedTabIndex = Packs;
    connect(packs, &engine::Pressable::clicked, this, &ShopTabsScript::onPacksClick);
    connect(slots, &engine::Pressable::clicked, this, &ShopTabsScript::onSlotsClick);
    connect(chests, &engine::Pressable::clicked, this, &ShopTabsScript::onChestsClick);
    // On the first call selectedTab_ is still null, so SetTabVisible() hides nothing and these two
    // must be switched off here.
    engine::Node::setActive(slotsTab, false);
    engine::Node::setActive(chestsTab, false);
    SetTabVisible(packTab);
    Q_EMIT selectedChanged();
}

void ShopTabsScript::onDestroy()
{
    releaseInstance();
}

void ShopTabsScript::onPacksClick()
{
    select(Packs, packTab);
}

void ShopTabsScript::onSlotsClick()
{
    select(SlotsTab, slotsTab);
}

void ShopTabsScript::onChestsClick()
{
    select(Vendor, chestsTab);
}

void ShopTabsScript::select(short index, QQuickItem* tab)
{
    if (selectedTabIndex == index && selectedTab_ == tab) return;
    SoundManager::PlaySound(SoundType::TopNavigation);
    selectedTabIndex = index;
    SetTabVisible(tab);
    Q_EMIT selectedChanged();
}

void ShopTabsScript::SetTabVisible(QQuickItem* tab)
{
    // Hiding comes before showing, so passing the item already shown leaves it active.
    if (selectedTab_) engine::Node::setActive(selectedTab_, false);
    engine::Node::setActive(tab, true);
    selectedTab_ = tab;
}

#include "moc_ShopTabsScript.cpp"
