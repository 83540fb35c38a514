#pragma once
// What a chest holds when it is opened: its gold and mana, drawn from the ranges its record shows,
// and one draw for each extra card from the game's possible-drops table, the table the chest popup
// lists. A drawn kind the account cannot take yet (a rune before the rune lesson, relics without a
// hero to wear them, Arthur's before the rank-up lesson) leaves its card empty.

#include "Account.h"
#include "Record.h"

#include "Rarity.h"

#include <array>
#include <string>
#include <vector>

namespace server {

class Chance;
class RuneForge;
class ServerTables;

// A chest won in the game, or one bought: a bought chest holds what its card or table shows.
enum class ChestSource
{
    bought,
    won,
};

class ChestLoot
{
public:
    ChestLoot(const ServerTables& tables, const RuneForge& runes);

    // The chest's contents as the game reads them: {"Rarity", "Slots": [{"Gold": ...}, ...]}. A rune
    // is given its id here, from `runeId`.
    Record roll(const ChestRecord& chest, const Account& account, Chance& chance, const std::string& runeId,
                ChestSource source = ChestSource::bought) const;
    // Adds the special drop a vendor's chest card promised ("gems", "relics" or "rune.<rarity>") to
    // contents rolled without it.
    void guarantee(Record& contents, const ChestRecord& chest, const Account& account, Chance& chance,
                   std::string_view special, const std::string& runeId) const;
    // Puts contents rolled by `roll` into the account, all but the gold, which the game reports
    // itself once it has added it.
    static void pay(Account& account, const Record& contents, std::uint64_t runeSerial);
    // The heroes whose relics the chest may hold.
    static std::vector<const HeroRecord*> relicWearers(const ChestRecord& chest, const Account& account,
                                                       ChestSource source);

    // Runes come once the rune lesson's rune is merged, or from chests of the stages where runes
    // drop anyway; the chest popup lists them by the same stage.
    static constexpr int firstRuneStage = 30;
    static bool runesPossible(const ChestRecord& chest, const Account& account);

    // The possible drops of a rarity, by extra card: item names with their weights.
    struct Draw
    {
        std::vector<std::string> items;
        std::vector<double> weights;
    };
    const std::vector<Draw>& draws(rules::Rarity rarity) const;

private:
    Record relicsCard(const ChestRecord& chest, const HeroRecord& hero) const;

    std::array<std::vector<Draw>, rules::rarityCount> draws_;
    const RuneForge& runes_;
    double dustBase_, dustGrowth_;
    std::array<double, rules::rarityCount> rarityFactor_{};
    std::array<int, rules::rarityCount> gems_{};
    std::array<int, rules::rarityCount> relics_{};
};

} // namespace server
