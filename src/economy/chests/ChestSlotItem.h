#pragma once
// One slot of the chests window in one of six states: empty, a waiting chest (its unlock time and
// stage), an unlocking chest (its countdown), a ready chest, the next slot to buy, or locked. A
// tap does what the state offers; the countdown is the view's own, seeded by the window.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

class RewardsChestsWindow;

enum class ChestState
{
    ActiveState0,
    ActiveState1,
    ActiveState2,
    ActiveState3,
    ReadyToUnlock,
    Locked
};

class ChestSlotItem : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Pressable* chestButton MEMBER chestButton REQUIRED)
    Q_PROPERTY(int chestState READ chestStateValue NOTIFY changed)
    Q_PROPERTY(int number READ number NOTIFY changed)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)
    Q_PROPERTY(int stageNumber READ stageNumber NOTIFY changed)
    Q_PROPERTY(QString unlockDescription READ unlockDescription NOTIFY changed)
    // The gems the slot for sale asks (0 until the shop's prices are known), and whether the gems
    // at hand, less what the purchases on their way hold, pay them.
    Q_PROPERTY(int price READ price NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)

public:
    explicit ChestSlotItem(QObject* parent = nullptr) : Behaviour(parent) {}

    void Init(RewardsChestsWindow* chestWindow, int id, ChestState state);
    void SetChestState(ChestState state);
    void SetChest(const QString& rarity);
    void SetStage(int stage);
    void SetTimeToUnlock(int seconds);
    void StartTimer(int seconds);
    // The tap.
    void OpenChest();

    int id = 0;
    int timeToUnlock = 0;
    ChestState chestState = ChestState::ActiveState0;

    int chestStateValue() const { return static_cast<int>(chestState); }
    int number() const { return id; }
    QString rarity() const { return rarity_; }
    QString timeText() const { return timeText_; }
    int stageNumber() const { return stage_; }
    QString unlockDescription() const { return unlockDescription_; }
    int price() const { return price_; }
    bool affordable() const { return affordable_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    engine::Routine Countdown();
    void showTime();
    // Weighs the price of the slot for sale against the gems at hand; true when either changed.
    bool weighPrice();

    engine::Pressable* chestButton = nullptr;
    RewardsChestsWindow* chestsWindow = nullptr;
    QString rarity_;
    QString timeText_;
    QString unlockDescription_;
    int stage_ = 0;
    int price_ = 0;
    bool affordable_ = true;
};
