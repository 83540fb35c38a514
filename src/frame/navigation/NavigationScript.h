#pragma once
// The bottom navigation bar. Heroes, Buffs, Shop and Rewards each open their panel over the
// battlefield, and the button of the open panel closes it again; Social is not built yet and says
// so. Buffs and Rewards stay locked through the early tutorial, with a toast saying how they open.
// While a panel is open the battlefield is not drawn and takes no taps, and the battle's stage and
// boss banners go behind the content. Opening a panel takes its button's red dot away. The bar also
// turns the interface into and out of the eclipse mode, and lights a button when loot lands on it.

#include "Behaviour.h"
#include "OneInstance.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <bitset>

class PopupScript;
Q_MOC_INCLUDE("PopupScript.h")

class NavigationScript : public engine::Behaviour, public OneInstance<NavigationScript>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* navContent MEMBER navContent REQUIRED)
    Q_PROPERTY(QQuickItem* heroesPanel MEMBER heroesPanel REQUIRED)
    Q_PROPERTY(QQuickItem* buffsPanel MEMBER buffsPanel REQUIRED)
    Q_PROPERTY(QQuickItem* shopPanel MEMBER shopPanel REQUIRED)
    Q_PROPERTY(QQuickItem* homePanel MEMBER homePanel REQUIRED)
    Q_PROPERTY(engine::Pressable* heroesButton MEMBER heroesButton REQUIRED)
    Q_PROPERTY(engine::Pressable* buffsButton MEMBER buffsButton REQUIRED)
    Q_PROPERTY(engine::Pressable* shopButton MEMBER shopButton REQUIRED)
    Q_PROPERTY(engine::Pressable* rewardsButton MEMBER rewardsButton REQUIRED)
    Q_PROPERTY(engine::Pressable* socialButton MEMBER socialButton REQUIRED)
    Q_PROPERTY(engine::Pressable* closeContentPanelsButton MEMBER closeContentPanelsButton REQUIRED)
    Q_PROPERTY(PopupScript* popupScript MEMBER popupScript REQUIRED)
    // The objects under which each button's badge sits.
    Q_PROPERTY(QQuickItem* heroButtonFake MEMBER heroButtonFake REQUIRED)
    Q_PROPERTY(QQuickItem* buffsButtonFake MEMBER buffsButtonFake REQUIRED)
    Q_PROPERTY(QQuickItem* shopButtonFake MEMBER shopButtonFake REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsButtonFake MEMBER rewardsButtonFake REQUIRED)
    // The highlights that flash over three buttons as loot lands on them.
    Q_PROPERTY(QQuickItem* heroesTabEffect MEMBER heroesTabEffect REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsTabEffect MEMBER rewardsTabEffect REQUIRED)
    Q_PROPERTY(QQuickItem* buffsTabEffect MEMBER buffsTabEffect REQUIRED)
    // The battle's banners, siblings of the bar: behind it while a panel is open.
    Q_PROPERTY(QQuickItem* stagePopup MEMBER stagePopup REQUIRED)
    Q_PROPERTY(QQuickItem* bossPopup MEMBER bossPopup REQUIRED)
    // What the eclipse mode turns over: the buttons, the top panel, the power display and the world
    // map's button, and the eclipse's countdown and its end button.
    Q_PROPERTY(QQuickItem* navButtonsFake MEMBER navButtonsFake REQUIRED)
    Q_PROPERTY(QQuickItem* resourcePanel MEMBER resourcePanel)
    Q_PROPERTY(QQuickItem* power MEMBER power)
    Q_PROPERTY(QQuickItem* worldMap MEMBER worldMap)
    Q_PROPERTY(QQuickItem* eclipseCountdown MEMBER eclipseCountdown)
    Q_PROPERTY(QQuickItem* endEclipse MEMBER endEclipse)

public:
    explicit NavigationScript(QObject* parent = nullptr) : Behaviour(parent) {}

    void onHeroesClick();
    void onBuffsClick();
    void onShopClick();
    void OnRewardsClick();
    void onSocialClick();
    // The close button: every popup goes with the panel.
    void OnCloseContentPanelsClick();
    // Closes the open panel and every popup.
    void CloseAllPanels();
    // Closes the open panel alone; the popups stay.
    void closeContent();
    // Into the eclipse mode, and out again at the second call.
    void ToggleEclispeUI();
    // Hides the whole bar, or shows it again.
    void ToggleNavBar();
    void ShowHeroTabEffect();
    void ShowRewardsTabEffect();
    void ShowBuffsTabEffect();
    // Who may keep the bar deaf while an action of theirs runs; each keeps a hold of its own, so
    // that one letting go frees nothing that the other still holds.
    enum class Holder
    {
        journeyLaunch,
        missionCollect,
        count
    };
    void hold(Holder holder, bool held);
    // False while anyone holds the bar: every button of it is then ignored.
    const bool& IsInteractable = interactable_;
    QQuickItem* selectedPanel() const { return selectedPanel_; }
    // True while one of the panels is open over the battlefield.
    bool contentOpen() const { return engine::Node::activeInHierarchy(navContent); }
    // True while the shop panel is the open one.
    bool shopShown() const
    {
        return selectedPanel_ == shopPanel && engine::Node::activeInHierarchy(navContent);
    }

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    struct Tab
    {
        QQuickItem* panel;
        engine::Pressable* button;
        QQuickItem* badgeAnchor;
        // Locked while this holds; none for a tab that is never locked.
        bool (*locked)();
        const char* lockedTitle;
        const char* lockedText;
    };
    void tap(const Tab& tab);
    void openPanel(const Tab& tab);
    void clearHighlights();
    // Puts the banners behind the content, or over it.
    void placeBanners(bool behindContent);
    static void showEffect(QQuickItem* effect);
    void onLootLanded(QQuickItem* target);

    QQuickItem* navContent = nullptr;
    QQuickItem* heroesPanel = nullptr;
    QQuickItem* buffsPanel = nullptr;
    QQuickItem* shopPanel = nullptr;
    QQuickItem* homePanel = nullptr;
    engine::Pressable* heroesButton = nullptr;
    engine::Pressable* buffsButton = nullptr;
    engine::Pressable* shopButton = nullptr;
    engine::Pressable* rewardsButton = nullptr;
    engine::Pressable* socialButton = nullptr;
    engine::Pressable* closeContentPanelsButton = nullptr;
    PopupScript* popupScript = nullptr;
    QQuickItem* heroButtonFake = nullptr;
    QQuickItem* buffsButtonFake = nullptr;
    QQuickItem* shopButtonFake = nullptr;
    QQuickItem* rewardsButtonFake = nullptr;
    QQuickItem* heroesTabEffect = nullptr;
    QQuickItem* rewardsTabEffect = nullptr;
    QQuickItem* buffsTabEffect = nullptr;
    QQuickItem* stagePopup = nullptr;
    QQuickItem* bossPopup = nullptr;
    QQuickItem* navButtonsFake = nullptr;
    QQuickItem* resourcePanel = nullptr;
    QQuickItem* power = nullptr;
    QQuickItem* worldMap = nullptr;
    QQuickItem* eclipseCountdown = nullptr;
    QQuickItem* endEclipse = nullptr;
    QQuickItem* selectedPanel_ = nullptr;
    std::bitset<static_cast<std::size_t>(Holder::count)> holds_;
    bool interactable_ = true;
};
