#pragma once
// The shop's rules: the gem price of every slot and skill charge, the monthly card, the bundle
// offers and the purchase bonus, read from the server's shop table and the game's bonus table, so
// that what the shop shows is what the server charges and grants.

#include "Record.h"
#include "StoreRules.h"

#include "Rarity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class ServerTables;

class ShopRules
{
public:
    ShopRules(const ServerTables& tables, const StoreRules& store, const std::string& bonusTable);

    // The slot kinds as the events name them.
    static constexpr std::string_view slotKinds[] = {"Loot", "Chests", "Journeys", "Bosses", "Skills"};

    struct SlotPrice
    {
        int id = 0;
        int gems = 0;
    };
    // The price list of a kind, entry ids counting from 1; empty for an unknown kind.
    const std::vector<SlotPrice>& slotPrices(std::string_view kind) const;
    // The price of entry `id`, none when the list has no such entry.
    std::optional<int> slotPrice(std::string_view kind, int id) const;

    // The gem packs the shop lists, in the order of the products table.
    std::vector<const StoreRules::Product*> gemCards() const;

    struct MonthlyCard
    {
        const StoreRules::Product* product = nullptr;
        int dailyGems = 0;
        int days = 0;
    };
    const MonthlyCard& monthlyCard() const { return monthly_; }

    struct Bundle
    {
        std::string name;
        const StoreRules::Product* product = nullptr;
        std::string background;
        std::string hero;
        double priceMultiplier = 0;
        std::string title;
        std::string description;
        // Gems, gold, mana or dust with their amounts, and at most one chest by its rarity.
        std::vector<std::pair<std::string, double>> resources;
        std::optional<rules::Rarity> chest;
    };
    const std::vector<Bundle>& bundles() const { return bundles_; }
    const Bundle* bundleOf(std::string_view productId) const;
    int bundleStage() const { return bundleStage_; }
    std::int64_t bundleMs() const { return bundleMs_; }

    struct BonusRow
    {
        int number = 0;
        // "Gold" or "Mana" for a multiplier; empty for a chest.
        std::string multiplier;
        double value = 0;
        // The gem card whose price, or more, makes the bonus ready.
        int priceCard = -1;
        std::optional<rules::Rarity> chest;
    };
    // The row of a bonus number; numbers past the table repeat its last four.
    const BonusRow* bonus(int number) const;
    // The number after `number`: 1 to 14, then 11 to 14 again.
    static int nextBonus(int number);

    // What a gem card's price reads as for the bonus: the price before the discount of a
    // discounted pack.
    static double shownPrice(const StoreRules::Product& product);

private:
    const StoreRules& store_;
    std::vector<std::vector<SlotPrice>> slots_;
    MonthlyCard monthly_;
    std::vector<Bundle> bundles_;
    int bundleStage_ = 0;
    std::int64_t bundleMs_ = 0;
    std::vector<BonusRow> bonuses_;
};

} // namespace server
