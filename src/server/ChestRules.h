#pragma once
// Chests in slots: what a new chest of a stage and rarity holds, how long it takes to unlock, what
// unlocking it at once costs, and the record the game reads for it.

#include "Account.h"
#include "EssentialRules.h"
#include "Record.h"

#include "Rarity.h"

#include <array>
#include <cstdint>

namespace server {

class ServerTables;

class ChestRules
{
public:
    explicit ChestRules(const ServerTables& tables);

    // A chest not yet in a slot (slot -1).
    ChestRecord make(int stage, rules::Rarity rarity) const;
    // The chest a loot offer showed, read back from its record.
    ChestRecord fromOffer(const Record& offered) const;
    int secondsLeft(const ChestRecord& chest, std::int64_t nowMs) const;
    int unlockGems(int secondsLeft) const;
    // What unlocking the chest at once costs now: nothing in the Liberator's free last seconds.
    int unlockGems(const ChestRecord& chest, std::int64_t nowMs, const Account& account) const;
    // The Liberator's free last seconds for the account.
    int freeSeconds(const Account& account) const;
    // The chest-slot record: "Id", "Stage", "TimeLeft", "Rarity", "StartUnlock", "UnlockCost",
    // "opened", "DropRange". Without an account the price ignores the essentials.
    Record record(const ChestRecord& chest, std::int64_t nowMs, const Account* account = nullptr) const;

private:
    EssentialRules essentials_;
    std::array<int, rules::rarityCount> unlockSeconds_{};
    std::array<double, rules::rarityCount> rarityFactor_{};
    double gemsPerHour_;
    int minGems_;
    double goldBase_, goldGrowth_, manaBase_, manaGrowth_, rangeLow_, rangeHigh_;
};

} // namespace server
