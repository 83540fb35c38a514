#pragma once
// Decides when the red dots are drawn. Once a second it counts the chest and building timers down
// and lights the Rewards, chests-tab and world-map buttons as they run out, and the eclipse's once
// one can be entered; a mana or relics change looks for a hero who can rank up; a finished mission
// and a journey that can be finished for free light their buttons. Showing the screen behind a
// button takes its badge away: whoever shows it fires OnFocus with the button.
//
// A number badge counts what waits behind a button; an exclamation marks the very thing that
// waits and goes once it has been seen (ButtonNotificationScript).

#include "Behaviour.h"
#include "Event.h"
#include "Lifetime.h"
#include "OneInstance.h"

#include <QtCore/QVariantList>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <vector>

class ButtonNotificationScript;
class PlayerPopup;
Q_MOC_INCLUDE("PlayerProfile.h")

class ButtonNotificationsAgent : public engine::Behaviour, public OneInstance<ButtonNotificationsAgent>
{
    Q_OBJECT
    QML_ELEMENT
    // What the player is looking at: the navigation content and three of its panels.
    Q_PROPERTY(QQuickItem* navContent MEMBER navContent REQUIRED)
    Q_PROPERTY(QQuickItem* heroesPanel MEMBER heroesPanel REQUIRED)
    Q_PROPERTY(QQuickItem* buffsPanel MEMBER buffsPanel REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsPanel MEMBER rewardsPanel REQUIRED)
    // The badge anchors of the navigation bar's buttons.
    Q_PROPERTY(QQuickItem* heroesNavFake MEMBER heroesNavFake REQUIRED)
    Q_PROPERTY(QQuickItem* buffsNavFake MEMBER buffsNavFake REQUIRED)
    Q_PROPERTY(QQuickItem* rewardsNavFake MEMBER rewardsNavFake REQUIRED)
    // Tabs and buttons inside the screens.
    Q_PROPERTY(QQuickItem* missionsTab MEMBER missionsTab REQUIRED)
    Q_PROPERTY(QQuickItem* chestsTab MEMBER chestsTab REQUIRED)
    Q_PROPERTY(QQuickItem* skillsTab MEMBER skillsTab REQUIRED)
    // The six roster slot cards of the heroes screen, by roster slot.
    Q_PROPERTY(QVariantList heroSlots MEMBER heroSlots)
    // The five journey slot buttons of the Buffs panel, by slot.
    Q_PROPERTY(QVariantList journeySlots MEMBER journeySlots)
    Q_PROPERTY(QQuickItem* playerProfileIcon MEMBER playerProfileIcon REQUIRED)
    Q_PROPERTY(QQuickItem* playerProfileScreen MEMBER playerProfileScreen REQUIRED)
    Q_PROPERTY(PlayerPopup* playerProfileTabScript MEMBER playerProfileTabScript REQUIRED)
    // The profile's eclipse tab, and the eclipse screen's enter button.
    Q_PROPERTY(QQuickItem* eclipseTab MEMBER eclipseTab REQUIRED)
    Q_PROPERTY(QQuickItem* enterEclipse MEMBER enterEclipse REQUIRED)
    Q_PROPERTY(QQuickItem* worldMap MEMBER worldMap REQUIRED)
    Q_PROPERTY(QQuickItem* worldMapPopup MEMBER worldMapPopup REQUIRED)

public:
    explicit ButtonNotificationsAgent(QObject* parent = nullptr) : Behaviour(parent) {}

    // The template each badge is made from.
    static constexpr const char* notification = "NotificationBadge";
    // The eclipse can be entered above this stage.
    static constexpr int eclipseFromStage = 50;
    // The tutorial steps from which the eclipse, rank-up and mission badges are drawn.
    static constexpr int eclipseTutorialStage = 110;
    static constexpr int heroesTutorialStage = 40;

    // Fired with a button by whoever shows the screen behind it: its badge goes.
    static inline engine::Event<QQuickItem*> OnFocus;

    // The badge of a button: the badge of its last child, or none.
    static ButtonNotificationScript* GetNotification(const QQuickItem* button);
    // An exclamation on `target`, when given; then one more on the count of each listed button (a
    // new number badge for a button without one). All are made shown or hidden per `show`.
    static void DrawNotifications(QQuickItem* target, const std::vector<QQuickItem*>& buttons, bool show);
    // Shows the hidden badge of a button, if it has one.
    static void ShowNotification(const QQuickItem* button);

    // The handlers, each run by the event it is named after.
    void onTick();
    void onRankable();
    void onMissionComplete(QQuickItem* card);
    void onJourneySpeedableForFree(int slot);
    void onFocus(QQuickItem* button);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    // Before the game-scene root, whose start already changes balances.
    int startOrder() const override { return 50; }

private:
    static void removeNow(const QQuickItem* button);
    static bool shown(const QQuickItem* item);
    static QQuickItem* itemAt(const QVariantList& items, int i);
    bool heroesOnScreen() const;
    bool rewardsOnScreen() const;
    bool profileShown() const;
    int profileTab() const;
    void checkEclipse();
    void countBuildings();
    void countChests();
    void registerStateKeys();

    QQuickItem* navContent = nullptr;
    QQuickItem* heroesPanel = nullptr;
    QQuickItem* buffsPanel = nullptr;
    QQuickItem* rewardsPanel = nullptr;
    QQuickItem* heroesNavFake = nullptr;
    QQuickItem* buffsNavFake = nullptr;
    QQuickItem* rewardsNavFake = nullptr;
    QQuickItem* missionsTab = nullptr;
    QQuickItem* chestsTab = nullptr;
    QQuickItem* skillsTab = nullptr;
    QVariantList heroSlots;
    QVariantList journeySlots;
    QQuickItem* playerProfileIcon = nullptr;
    QQuickItem* playerProfileScreen = nullptr;
    PlayerPopup* playerProfileTabScript = nullptr;
    QQuickItem* eclipseTab = nullptr;
    QQuickItem* enterEclipse = nullptr;
    QQuickItem* worldMap = nullptr;
    QQuickItem* worldMapPopup = nullptr;

    // The eclipse badge was drawn since the game scene started.
    bool notifiedEclipse = false;
    std::vector<QQuickItem*> onTickPanels;
    engine::Lifetime hooks_;
};
