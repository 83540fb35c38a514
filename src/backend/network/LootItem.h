#pragma once
// One item of loot as the service grants it: its kind, its amount as the service wrote it, and
// what a relic, crystal, rune or chest carries besides.

// TODO(feature): the shared loot-item model of the game state takes these over once it is built;
// until then the service client decodes into this record.

#include "ServiceClient.h"

#include <optional>
#include <string>
#include <vector>

struct LootItem
{
    enum class Kind
    {
        Gold,
        Mana,
        Dust,
        Gems,
        Reroll,
        Relics,
        Crystals,
        Rune,
        Chest
    };

    struct Cost
    {
        std::string gold;
        std::string mana;
    };

    Kind kind = Kind::Gold;
    std::string amount;
    std::string rarity;
    // Relics: the hero; crystals: the crystal id.
    std::string type;
    // Runes.
    std::string id;
    std::string hero;
    std::string family;
    int slot = 0;
    int level = 0;
    int stars = 0;
    int upgradeMultiplier = 0;
    bool success = false;
    Cost upgradeCost;
    Cost rankUpCost;
    platform::Record properties = platform::Record::array();
    // Chests: what opening gives, in order.
    std::vector<LootItem> slots;
};
