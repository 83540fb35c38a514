#pragma once
// The chests tab of the rewards screen: twelve slot views, the owned slots with their chests, the
// next slot to buy and the locked rest. From here the player starts unlocking a chest, unlocks one
// at once for gems, opens a ready chest and buys the next slot.

#include "Behaviour.h"
#include "Event.h"
#include "OfflineBonusesData.h"

#include <QtCore/QPointer>
#include <QtQml/QQmlListProperty>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <set>

struct RewardChest;
class ChestPopup;
class ChestSlotItem;
class OpenChestWindow;
class PopupScript;
Q_MOC_INCLUDE("ChestPopup.h")
Q_MOC_INCLUDE("ChestSlotItem.h")
Q_MOC_INCLUDE("OpenChestWindow.h")
Q_MOC_INCLUDE("PopupScript.h")

class RewardsChestsWindow : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<ChestSlotItem> slotViews READ slotViewList)
    Q_PROPERTY(ChestPopup* chestPopup MEMBER chestPopup REQUIRED)
    Q_PROPERTY(OpenChestWindow* openChestWindow MEMBER openChestWindow REQUIRED)
    Q_PROPERTY(PopupScript* popupScript MEMBER popupScript REQUIRED)

public:
    explicit RewardsChestsWindow(QObject* parent = nullptr) : Behaviour(parent) {}

    static constexpr int maximumChestsNumber = 12;
    // Raised after the window has redrawn itself from a fresh chest list.
    static inline engine::Event<> doneUpdating;

    void Init();
    // Redraws the slots while the window shows; nothing while it is hidden.
    void UpdateChests();
    void ChestStartUnlock(int id, ChestSlotItem* chestSlot);
    void OpenPopup(ChestSlotItem* chestSlot);
    void OpenChest(int id, const std::shared_ptr<OfflineBonusesData::Chest>& chest);
    // A chest the service holds `left` seconds from ready, though the game counted it down: the
    // slot, its badge and its reminder count down again from there.
    static void CountDownFrom(int id, ChestSlotItem* chestSlot, int left);
    void UnlockChestSlot(ChestSlotItem* itemToUnlock);
    // The opening of chest `id` is asked of the service: false when it already is and its answer
    // is still out. The slot views are drawn anew while it is, so they cannot hold this themselves.
    bool askOpening(int id) { return openingsAsked_.insert(id).second; }
    void openingAnswered(int id) { openingsAsked_.erase(id); }

    // The chest lesson's steps, on the chests of the first two slots: the first slot's popup as a
    // free unlock, closed again; the first chest unlocked for nothing and opened (`done` hears
    // whether it was); the second slot's start-unlock popup, and its unlock started.
    QQuickItem* slotItem(int id) const;
    void TutorialOpenChestPopup();
    void TutorialCloseChestPopup();
    void TutorialOpenChest(std::function<void(bool)> done);
    void TutorialUnlockChest();
    void TutorialUnlockChest2();

    // The locksmith's notice: "You are already unlocking two chests".
    static QString lockedTitle(int unlocking);

    QQmlListProperty<ChestSlotItem> slotViewList() { return {this, &allChests}; }

protected:
    void onEnable() override;

private:
    void unlockAtOnce(int id, bool reportSpeedUp);
    // `remind`: the slot's badge counts down and a reminder is set for the chest's end.
    void startUnlock(int id, ChestSlotItem* chestSlot, bool remind = true);
    void showLocksmithNotice(int unlocking);
    // Through the popup host, which binds the popup's buttons to the two actions.
    void openChestPopup(const RewardChest& chest, bool isBuy, int unlockTime, std::function<void()> onUnlock,
                        std::function<void()> onBuy);
    // An answer for chest `id` closes the popup's showing whose button was tapped, if it still stands,
    // and one opened since for that same chest, whose price and button the answer made untrue;
    // whatever else the player opened stays.
    static void closeChestPopup(const QPointer<RewardsChestsWindow>& self, const QPointer<ChestPopup>& popup,
                                int tapped, int id);

    QList<ChestSlotItem*> allChests;
    ChestPopup* chestPopup = nullptr;
    OpenChestWindow* openChestWindow = nullptr;
    PopupScript* popupScript = nullptr;
    // A start whose answer is out: a second tap waits for it.
    bool starting_ = false;
    // The chests whose opening is asked and not yet answered.
    std::set<int> openingsAsked_;
    // The chest the popup's latest showing from this window was opened for, and that showing.
    int popupChest_ = -1;
    int popupShowing_ = 0;
    QPointer<ChestSlotItem> tutorialSlot_;
};
