#include "NavigationScript.h"

#include "Node.h"
#include "PopupScript.h"
#include "SoundManager.h"
#include "TutorialManager.h"

namespace {

// The tutorial steps that open the two locked tabs; a negative in-between step keeps both shut.
constexpr int buffsLockedUpTo = 40;
constexpr int rewardsOpenFrom = 26;

bool buffsLocked()
{
    return TutorialManager::tutorialStage() <= buffsLockedUpTo;
}

bool rewardsLocked()
{
    return TutorialManager::tutorialStage() < rewardsOpenFrom;
}

} // namespace

void NavigationScript::onCreate()
{
    instance_ = this;
    connect(heroesButton, &engine::Pressable::clicked, this, &NavigationScript::onHeroesClick);
    connect(buffsButton, &engine::Pressable::clicked, this, &NavigationScript::onBuffsClick);
    connect(shopButton, &engine::Pressable::clicked, this, &NavigationScript::onShopClick);
    connect(rewardsButton, &engine::Pressable::clicked, this, &NavigationScript::OnRewardsClick);
    connect(socialButton, &engine::Pressable::clicked, this, &NavigationScript::onSocialClick);
    connect(closeContentPanelsButton, &engine::Pressable::clicked, this,
            &NavigationScript::OnCloseContentPanelsClick);
}

void NavigationScript::onStart()
{
    selectedPanel_ = heroesPanel;
}

void NavigationScript::onDestroy()
{
    if (instance_ == this) instance_ = nullptr;
}

void NavigationScript::onHeroesClick()
{
    tap({heroesPanel, heroesButton, nullptr, nullptr, nullptr});
}

void NavigationScript::onBuffsClick()
{
    tap({buffsPanel, buffsButton, buffsLocked, "nav.buffs_locked.title", "nav.buffs_locked.text"});
}

void NavigationScript::onShopClick()
{
    tap({shopPanel, shopButton, nullptr, nullptr, nullptr});
}

void NavigationScript::OnRewardsClick()
{
    tap({homePanel, rewardsButton, rewardsLocked, "nav.rewards_locked.title", "nav.rewards_locked.text"});
}

void NavigationScript::onSocialClick()
{
    if (!IsInteractable) return;
    popupScript->ShowInfoPopup("nav.social.title", "nav.social.text");
}

void NavigationScript::tap(const Tab& tab)
{
    if (!IsInteractable) return;
    if (tab.locked && tab.locked()) {
        popupScript->ShowInfoPopup(tab.lockedTitle, tab.lockedText);
        return;
    }
    SoundManager::PlaySound(SoundType::Navigation);
    if (engine::Node::activeInHierarchy(navContent) && selectedPanel_ == tab.panel)
        closeContent();
    else
        openPanel(tab);
}

void NavigationScript::openPanel(const Tab& tab)
{
    // TODO(feature): battle: the camera stops drawing the battlefield's layer while a panel is
    // open, and the stage and boss banners go behind the content.
    clearHighlights();
    tab.button->setProperty("selected", true);
    if (selectedPanel_) engine::Node::setActive(selectedPanel_, false);
    selectedPanel_ = tab.panel;
    engine::Node::setActive(selectedPanel_, true);
    engine::Node::setActive(closeContentPanelsButton, true);
    engine::Node::setActive(navContent, true);
    // TODO(feature): badges: opening a panel clears its button's red dot.
}

void NavigationScript::closeContent()
{
    engine::Node::setActive(navContent, false);
    clearHighlights();
}

void NavigationScript::clearHighlights()
{
    for (engine::Pressable* b : {heroesButton, buffsButton, shopButton, rewardsButton, socialButton})
        b->setProperty("selected", false);
}

void NavigationScript::OnCloseContentPanelsClick()
{
    closeContent();
}

void NavigationScript::CloseAllPanels()
{
    closeContent();
    popupScript->CloseAll();
}

#include "moc_NavigationScript.cpp"
