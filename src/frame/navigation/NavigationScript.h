#pragma once
// The bottom navigation bar. Heroes, Buffs, Shop and Rewards each open their panel over the
// battlefield, and the button of the open panel closes it again; Social is not built yet and says
// so. Buffs and Rewards stay locked through the early tutorial, with a toast saying how they open.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class PopupScript;
Q_MOC_INCLUDE("PopupScript.h")

class NavigationScript : public engine::Behaviour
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

public:
    explicit NavigationScript(QObject* parent = nullptr) : Behaviour(parent) {}

    static NavigationScript* instance() { return instance_; }

    void onHeroesClick();
    void onBuffsClick();
    void onShopClick();
    void OnRewardsClick();
    void onSocialClick();
    void OnCloseContentPanelsClick();
    // Closes the open panel and every popup.
    void CloseAllPanels();

    // When false, every button of the bar is ignored.
    bool IsInteractable = true;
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
        // Locked while this holds; none for a tab that is never locked.
        bool (*locked)();
        const char* lockedTitle;
        const char* lockedText;
    };
    void tap(const Tab& tab);
    void openPanel(const Tab& tab);
    void closeContent();
    void clearHighlights();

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
    QQuickItem* selectedPanel_ = nullptr;

    static inline QPointer<NavigationScript> instance_;
};
