#pragma once
// The chest slots: the chest list from the service at every start, the countdowns of the chests
// that are unlocking, and the chests that start unlocking by themselves under the player's
// locksmith (how many at once) and liberator (below which rarity) levels.

#include "Behaviour.h"
#include "OneInstance.h"
#include "RewardChest.h"

#include <QtQml/qqmlregistration.h>

#include <array>
#include <set>
#include <vector>

class OpenChestWindow;
class RewardsChestsWindow;
Q_MOC_INCLUDE("OpenChestWindow.h")
Q_MOC_INCLUDE("RewardsChestsWindow.h")

class ChestsManager : public engine::Behaviour, public OneInstance<ChestsManager>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OpenChestWindow* openChestWindow MEMBER openChestWindow REQUIRED)
    Q_PROPERTY(RewardsChestsWindow* rewardChestsWindow MEMBER rewardChestsWindow REQUIRED)

public:
    explicit ChestsManager(QObject* parent = nullptr) : Behaviour(parent) {}

    // The chest-ready badge countdown of each slot; -1 means none. It lives for the process.
    static inline std::array<int, 12> eventTimers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Asks for the chest slots, and sets the badge countdowns of the chests already unlocking.
    static void Init();
    // The automatic pass, once a second after the game became ready.
    void CheckForChest();
    void UnlockChest(const RewardChest& chest);
    void OpenChest(const RewardChest& chest);

    // The slots the automatic pass starts: waiting chests below the liberator's rarity level, in
    // list order, while fewer than the locksmith's level have started (finished ones included) or
    // are being started.
    static std::vector<int> ChestsToStart(const std::vector<RewardChest>& chests, int locksmithLevel,
                                          int liberatorLevel, const std::set<int>& starting = {});
    // How many listed chests are still counting down.
    static int unlockingCount();

    // Automatic unlocking runs only while this is set.
    bool openNext = true;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void ReadyToStart();
    void onTick();

    OpenChestWindow* openChestWindow = nullptr;
    RewardsChestsWindow* rewardChestsWindow = nullptr;
    bool ready_ = false;
    // Slots whose start request is out: the pass does not send it again until it is answered.
    std::set<int> starting_;
};
