#pragma once
// The vendor's deals in the shop's chests tab: chests of a rarity for gems, and drops of one
// resource for gems, rolled for the account's stage and renewed after a while. What a card shows is
// what a purchase delivers: a chest card's gold and mana ranges and its special drop, a drop card's
// amount, relics' hero and rune.

#include "Account.h"
#include "Record.h"

#include "Rarity.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace server {

class Chance;
class ChestRules;
class RuneForge;
class ServerTables;

class VendorRules
{
public:
    VendorRules(const ServerTables& tables, const ChestRules& chests, const RuneForge& runes);

    std::int64_t renewalMs() const { return renewalMs_; }

    // A fresh set of deals: {"chests": [chest card], "drops": [drop card]}, each card as the shop
    // record lists it, without its time left. A rune's id is drawn here, as the game adds the rune
    // a drop card shows.
    Record roll(const Account& account, Chance& chance) const;

    // The chest behind a chest card, not in a slot.
    ChestRecord chestOf(const Record& card) const;

    // Whether the vendor may sell runes yet: not before the rune lesson's rune is merged.
    static bool runesSold(const Account& account);

private:
    struct ChestDeal
    {
        rules::Rarity rarity;
        int gems;
        // The special drop when runes may not be sold yet, and when they may.
        std::string special, specialWithRunes;
    };
    struct DropDeal
    {
        std::string item;
        int gems = 0;
        // For gold, mana and dust: the growing amount's base and growth by stage; for relics the
        // amount.
        double base = 0, growth = 1;
    };

    Record chestCard(const Account& account, Chance& chance, const ChestDeal& deal, int id) const;
    Record dropCard(const Account& account, Chance& chance, const DropDeal& deal, int id) const;
    // A discount in percent, drawn evenly from the table's.
    int pickDiscount(Chance& chance) const;
    int discounted(int gems, int discount) const;

    const ChestRules& chests_;
    const RuneForge& runes_;
    std::int64_t renewalMs_;
    std::vector<ChestDeal> chestDeals_;
    std::vector<DropDeal> dropDeals_;
    std::array<int, rules::rarityCount> runeGems_{};
    std::vector<double> runeWeights_;
    std::vector<double> discounts_;
    std::size_t dropCount_;
};

} // namespace server
