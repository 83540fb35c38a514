#pragma once
// Makes the records of new runes: family, rarity, slot, prices and the rarity+1 properties, the first
// one known. Families and their property counts come from the server's runes table, which names the
// same families as the game's own.

#include "Record.h"

#include "Rarity.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

class Chance;
class ServerTables;

class RuneForge
{
public:
    static constexpr int slotCount = 6;

    explicit RuneForge(const ServerTables& tables);

    // Every field of a new rune's record but "Id" and "Hero". The rarity is drawn unless given.
    Record make(Chance& chance, std::optional<rules::Rarity> rarity = std::nullopt) const;

private:
    Record property(Chance& chance, int position, const std::string& ownFamily,
                    rules::Rarity runeRarity) const;

    // Family names with the number of properties each has.
    std::vector<std::pair<std::string, int>> families_;
    std::vector<double> rarityWeights_;
    std::vector<double> propertyRarityWeights_;
    std::vector<double> upgradeGold_;
    std::vector<double> rankUpMana_;
};

} // namespace server
