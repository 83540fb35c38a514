#pragma once
// Makes the records of new runes: family, rarity, slot, prices and the rarity+1 properties, the first
// one known. Families, properties and prices come from the runes table the game reads too, drawn by
// its own rules; only the rarity of loot is the server's.

#include "Record.h"

#include "RuneParameters.h"

#include <array>
#include <optional>
#include <vector>

namespace server {

class Chance;
class ServerTables;

class RuneForge
{
public:
    static constexpr int slotCount = 6;

    RuneForge(const ServerTables& tables, const rules::RuneParameters& parameters);

    // Every field of a new rune's record but "Id" and "Hero". The rarity is drawn unless given.
    Record make(Chance& chance, std::optional<rules::Rarity> rarity = std::nullopt) const;
    // The tutorial's rune: slot 1, Rare, two stars, two upgrades short of its rank-up, its second
    // property shown but not identified and its third still hidden.
    Record makeTutorial(Chance& chance) const;

private:
    Record record(Chance& chance, rules::Rarity rarity, int slot, int stars, int level) const;

    const rules::RuneParameters& parameters_;
    std::vector<double> rarityWeights_;
};

} // namespace server
