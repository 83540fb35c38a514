/*
 * Turns taps on the bar into one open panel at a time. Each tab's handler packs its panel, button,
 * badge anchor and optional lock into a Tab, and tap decides whether to ignore it, explain the
 * lock, close the content or open the panel. The selected panel is remembered after closing, so
 * whether something is open depends on navContent as well. Separate holds make the handlers ignore
 * taps, while loot arrivals and the eclipse switch change what is shown without going through tap.
 */
#include "NavigationScript.h"

#include "ButtonNotificationsAgent.h"
#include "Node.h"
#include "PopupScript.h"
#include "ResourceSpawnSprite.h"
#include "SoundManager.h"
#include "TutorialManager.h"

namespace {

// Turns an item's own shown state over; a missing one is left alone.
void flip(QQuickItem* item)
{
    if (!item) return;
    if (auto* n = qobject_cast<engine::Node*>(item))
        n->setActive(!n->active());
    else
        item->setVisible(!item->isVisible());
}

// The tutorial steps that open the two locked tabs; a negative in-between step keeps both shut.
constexpr int buffsLockedUpTo = 40;
constexpr int rewardsOpenFrom = 26;

// Stage 40 is still locked and 41 opens the tab, whereas rewards open at 26 itself; at stage 30
// only rewards are open.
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
    claimInstance();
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
    // The heroes panel counts as selected before any tap, but the first tap on Heroes still opens
    // it as long as navContent is inactive.
    selectedPanel_ = heroesPanel;
    // Tying the connection to lifetime() keeps the captured this from being called after the
    // component is gone.
    ResourceSpawnSprite::arrived.connect(
        lifetime(), [this](const std::string&, QQuickItem* target) { onLootLanded(target); });
}

void NavigationScript::onDestroy()
{
    releaseInstance();
}

void NavigationScript::onHeroesClick()
{
    tap({heroesPanel, heroesButton, heroButtonFake, nullptr, nullptr, nullptr});
}

void NavigationScript::onBuffsClick()
{
    // The lock is passed as a function, not as a result, so each tap reads the tutorial stage of
    // that moment.
    tap({buffsPanel, buffsButton, buffsButtonFake, buffsLocked, "nav.buffs_locked.title",
         "nav.buffs_locked.text"});
}

void NavigationScript::onShopClick()
{
    tap({shopPanel, shopButton, shopButtonFake, nullptr, nullptr, nullptr});
}

void NavigationScript::OnRewardsClick()
{
    tap({homePanel, rewardsButton, rewardsButtonFake, rewardsLocked, "nav.rewards_locked.title",
         "nav.rewards_locked.text"});
}

void NavigationScript::onSocialClick()
{
    if (!IsInteractable) return;
    popupScript->ShowInfoPopup("nav.social.title", "nav.social.text");
}

void NavigationScript::tap(const Tab& tab)
{
    // The order matters: a held bar does nothing at all, and a locked tab shows its message
    // without the navigation sound or any change of panel.
    if (!IsInteractable) return;
    if (tab.locked && tab.locked()) {
        popupScript->ShowInfoPopup(tab.lockedTitle, tab.lockedText);
        return;
    }
    SoundManager::PlaySound(SoundType::Navigation);
    // Both conditions are needed. closeContent leaves selectedPanel_ set, so comparing panels
    // alone would make a tap on the last used tab close an already closed bar instead of reopening
    // it.
    if (engine::Node::activeInHierarchy(navContent) && selectedPanel_ == tab.panel)
        closeContent();
    else
        openPanel(tab);
}

void NavigationScript::openPanel(const Tab& tab)
{
    clearHighlights();
    tab.button->setProperty("selected", true);
    // The old panel goes off before selectedPanel_ is overwritten, as this is the only record of
    // which one was on. Reopening the same panel switches it off and on again.
    if (selectedPanel_) engine::Node::setActive(selectedPanel_, false);
    selectedPanel_ = tab.panel;
    engine::Node::setActive(selectedPanel_, true);
    engine::Node::setActive(closeContentPanelsButton, true);
    engine::Node::setActive(navContent, true);
    placeBanners(true);
    ButtonNotificationsAgent::OnFocus.emit(tab.badgeAnchor);
}

void NavigationScript::closeContent()
{
    engine::Node::setActive(navContent, false);
    clearHighlights();
    placeBanners(false);
}

// The banners are the bar's siblings: just under it while a panel is open, just over it otherwise.
void NavigationScript::placeBanners(bool behindContent)
{
    if (!stagePopup || !bossPopup) return;
    QQuickItem* parent = node()->parentItem();
    // Stacking before or after an item works only among children of the same parent, so banners
    // placed elsewhere keep their order.
    if (stagePopup->parentItem() != parent || bossPopup->parentItem() != parent) return;
    if (behindContent)
        stagePopup->stackBefore(node());
    else
        stagePopup->stackAfter(node());
    // Placing the boss banner last keeps it just above the stage banner both ways: stage, boss,
    // bar while content is open, and bar, stage, boss otherwise.
    bossPopup->stackAfter(stagePopup);
}

void NavigationScript::ToggleEclispeUI()
{
    for (QQuickItem* item : {node(), navButtonsFake, resourcePanel, power, worldMap})
        flip(item);
    // The content is forced shut rather than flipped, so leaving the eclipse mode does not bring
    // back a panel that was open on entering it.
    engine::Node::setActive(navContent, false);
    flip(eclipseCountdown);
    flip(endEclipse);
}

void NavigationScript::ToggleNavBar()
{
    flip(node());
}

void NavigationScript::showEffect(QQuickItem* effect)
{
    // Shown anew, its flash starts again from the beginning.
    if (!effect) return;
    if (effect->isVisible()) engine::Node::setActive(effect, false);
    engine::Node::setActive(effect, true);
}

void NavigationScript::ShowHeroTabEffect()
{
    showEffect(heroesTabEffect);
}

void NavigationScript::ShowRewardsTabEffect()
{
    showEffect(rewardsTabEffect);
}

void NavigationScript::ShowBuffsTabEffect()
{
    showEffect(buffsTabEffect);
}

// Matches by identity against the three buttons that have an effect; loot landing anywhere else
// lights nothing.
void NavigationScript::onLootLanded(QQuickItem* target)
{
    if (!target) return;
    if (target == heroesButton) ShowHeroTabEffect();
    if (target == rewardsButton) ShowRewardsTabEffect();
    if (target == buffsButton) ShowBuffsTabEffect();
}

void NavigationScript::clearHighlights()
{
    for (engine::Pressable* b : {heroesButton, buffsButton, shopButton, rewardsButton, socialButton})
        b->setProperty("selected", false);
}

void NavigationScript::OnCloseContentPanelsClick()
{
    // Deaf while a mission or journey action runs, as every button of the bar is.
    if (!IsInteractable) return;
    CloseAllPanels();
    engine::Node::setActive(closeContentPanelsButton, false);
}

// One bit per holder, not a counter: if both hold and one lets go, the bar stays deaf until the
// other does too. A holder that holds twice is freed by a single release.
void NavigationScript::hold(Holder holder, bool held)
{
    holds_.set(static_cast<std::size_t>(holder), held);
    interactable_ = holds_.none();
}

// Does not look at the holds, so code can close everything even while taps are ignored.
void NavigationScript::CloseAllPanels()
{
    closeContent();
    popupScript->CloseAll();
}

#include "moc_NavigationScript.cpp"
