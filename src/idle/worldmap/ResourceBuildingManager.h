#pragma once
// The world map's nine buildings on the game's side: each one's level, state and value in saved
// preferences, the building table, the synchronisation with the service's count, the one-second
// production and upgrade tick that runs while the map is open, and the taps that collect, build,
// upgrade, speed up and finish. Each building sends one request at a time.

#include "Event.h"
#include "Lifetime.h"
#include "NetworkHelper.h"
#include "WorldMap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ResourceBuildingState
{
    Blocked = 0,
    Generating = 1,
    Upgrading = 2,
    Full = 3,
    UpgradeReady = 4
};

class ResourceBuildingManager
{
public:
    // The tick walks ids 1 to 9; index 0 is not used.
    static constexpr int numberOfBuildings = 10;
    // Per building, the seconds until its store is full, for the map button's badge; -2 while no
    // timer runs, -1 once it has fired.
    static inline std::array<int, numberOfBuildings> eventTimers{-2, -2, -2, -2, -2, -2, -2, -2, -2, -2};

    static ResourceBuildingState GetBuildingState(int id);
    static void SetBuildingState(int id, ResourceBuildingState state);
    static int GetBuildingLevel(int id);
    // Below the last level, raises the saved level by one; returns the level.
    static int LevelUpBuilding(int id);
    static double GetBuildingValue(int id);
    static void SetBuildingValue(int id, double value);
    static rules::BuildingKind GetBuildingType(int id) { return rules::buildingKind(id); }
    static std::string_view GetBuildingResourceType(int id) { return rules::buildingResource(id); }

    // A level of -1 stands for the saved level.
    static double GetProductionRate(int id, int level);
    static double GetMaximumGoodsValue(int id, int level);
    static int GetTimeToCollect(int id, int level);
    // The duration of the upgrade that reaches `level` + 1 (with -1, the next upgrade).
    static int GetUpgrateTime(int id, int level);
    static int GetUnlockStage(int id, int level);
    // The next upgrade's currency word and price; none at the last level.
    static std::string GetUpgradeCurrency(int id);
    static double GetUpgradePrice(int id);
    static bool maxed(int id) { return GetBuildingLevel(id) >= rules::maxBuildingLevel; }
    // What the progress of the saved state runs up to.
    static double GetMaximumValue(int id);
    static int GetUpgradeTimeLeft(int id);
    static int GetTimeLeft(int id, int level);
    static double GetSpeedUpPrice(int id);
    // The balance of a currency that a new purchase may spend: less what upgrades and gem purchases
    // on their way will take.
    static double BalanceAtHand(const std::string& currency);
    // The amount a collection pays now, with the gold or mana coefficient where it applies.
    static double collectable(int id);
    static bool canCollect(int id);

    // Start-up: the service's count of every building.
    static void Init();
    // Applies the answer of "MapGet" to the saved data.
    static void applyMapAnswer(const std::vector<platform::Record>& buildings);
    // Applies one building of that answer.
    static void applyBuilding(const platform::Record& building);
    static void StartTimer();
    static void StopTimer();
    static bool timerStarted() { return hooks_.has_value(); }
    // One second of production and upgrade work for every building.
    static void UpdateValues();

    // Taps, each answered on a later frame. The failure callback carries the error text, or
    // "NotEnoughMoney" when the balance is short (then nothing is paid).
    static bool busy(int id);
    static void Collect(int id, std::function<void()> onPaid);
    // Every building with something to collect, in one request; pays once the service agrees.
    static void CollectAll(std::function<void(std::vector<int>)> onPaid);
    static void Upgrade(int id, NetworkHelper::Success onSuccess, NetworkHelper::Failure onFailed);
    // The gems paid and the seconds they took off.
    using SpedUp = std::function<void(int price, int secondsLeft)>;
    // Takes the service's count of the upgrade first and pays its price, when not above the one
    // shown; otherwise fails with "PriceChanged", the new price now shown, and pays nothing. The
    // gems are held against that price: short of it, it fails with "NotEnoughMoney", the price it
    // asks then the building's own.
    static void SpeedUp(int id, SpedUp onSuccess, NetworkHelper::Failure onFailed);
    // Completes an upgrade that is ready by the service's clock, which may run behind the game's
    // tick (it never goes back with the device's): until then the service's count is taken.
    static void Finish(int id);

    static inline engine::Event<> onUpdateValues;
    static inline engine::Event<int, ResourceBuildingState> onSetBuildingState;

    // The building table; read from the game's tables on first use.
    static const rules::WorldMapTable& table();
    // Stops the tick and the badge timers, for a new game scene. A request in flight keeps its
    // building from sending another until it is answered there, whoever is told of the answer.
    static void Restart();
    // Forgets the requests in flight too; for tests.
    static void resetForTests();

private:
    static NetworkHelper::BuildingCollection collection(int id);
    static void payOut(const NetworkHelper::BuildingCollection& paid);
    static void setBusy(int id, bool busy);
    // Marks the building again as a later step of its request leaves, in the scene of that step.
    static void markWhileOut(int id);
    // Sets the building's badge timer from its store and rate.
    static void armBadgeTimer(int id);

    static inline std::optional<engine::Lifetime> hooks_;
    // By building, the scene (HeldBalances::scene) whose request for it is on its way; 0 for none.
    static inline std::array<std::uint64_t, numberOfBuildings> busy_{};
};
