/*
 * Turns the shop's rows and the bonus table into typed price lists, bundles and bonus rows, all
 * read and checked once in the constructor. A malformed row, an unknown product or an unknown
 * rarity throws there, so the lookups afterwards only search what was built and report a miss as
 * empty or null. Products stay with the StoreRules passed in, which is held by reference and must
 * outlive this object.
 */
#include "ShopRules.h"

#include "PurchaseBonus.h"
#include "ServerTables.h"
#include "TextTable.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace server {

namespace {

constexpr std::int64_t msPerHour = 3600 * 1000;
// The columns of a bundle row after its key: product, background, hero, multiplier, title,
// description, then its rewards in pairs.
constexpr std::size_t bundleRewardsColumn = 7;
// The bonus table's columns.
constexpr std::size_t bonusValueColumn = 3;
// Rows from the first chest bonus number on keep their value one column further right.
constexpr std::size_t laterBonusValueColumn = 4;
constexpr std::size_t bonusTitleColumn = 5;

rules::Rarity rarityNamed(const std::string& word)
{
    auto rarity = rules::rarityFromWord(word);
    if (!rarity) throw std::invalid_argument(fmt::format("the shop names no rarity \"{}\"", word));
    return *rarity;
}

// The messages quote the first cell, so the row must not be empty.
double numberCell(const rules::Row& row, std::size_t column)
{
    if (column >= row.size()) throw std::invalid_argument(fmt::format("the row {} lacks cells", row[0]));
    auto value = rules::parseNumberText(row[column]);
    if (!value) throw std::invalid_argument(fmt::format("the row {} is unreadable", row[0]));
    return *value;
}

} // namespace

ShopRules::ShopRules(const ServerTables& tables, const StoreRules& store, const std::string& bonusTable)
    : store_(store)
{
    // One list is stored per kind, in the order of slotKinds; slotPrices relies on the matching
    // index.
    for (std::string_view kind : slotKinds) {
        std::string key = "shop.slots." + std::string(kind);
        // Table keys are lower case while the events' names are not: "Loot" reads shop.slots.loot.
        // The unsigned char keeps tolower defined for any byte.
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
        std::vector<SlotPrice> prices;
        // Skill charges are sold from the second on.
        int id = kind == "Skills" ? 2 : 1;
        // Ids follow the position in the row: values 10 and 20 become ids 1 and 2, or 2 and 3 for
        // Skills. The cast drops any fraction.
        for (double gems : tables.numbers(key))
            prices.push_back({id++, static_cast<int>(gems)});
        slots_.push_back(std::move(prices));
    }

    monthly_.product = store.find(tables.text("shop.monthly"));
    if (!monthly_.product) throw std::invalid_argument("the monthly card is not a store product");
    monthly_.dailyGems = tables.integer("shop.monthly", 2);
    monthly_.days = tables.integer("shop.monthly", 3);

    bundleStage_ = tables.integer("shop.bundle.stage");
    // Multiplied before the cast, so part hours count: 1.5 hours gives 5400000 ms.
    bundleMs_ = static_cast<std::int64_t>(tables.number("shop.bundle.hours") * msPerHour);
    for (const rules::Row* row : tables.rowsStartingWith("shop.bundle.")) {
        const std::string& key = (*row)[0];
        // These two settings share the bundles' key prefix and would otherwise be read as offers.
        if (key == "shop.bundle.stage" || key == "shop.bundle.hours") continue;
        // Guarantees the six fixed cells read below; a row of exactly seven cells is a bundle with
        // no rewards.
        if (row->size() < bundleRewardsColumn)
            throw std::invalid_argument(fmt::format("the bundle {} lacks cells", key));
        Bundle bundle;
        bundle.name = key.substr(std::string_view("shop.bundle.").size());
        bundle.product = store.find((*row)[1]);
        if (!bundle.product) throw std::invalid_argument(fmt::format("the bundle {} is not sold", key));
        bundle.background = (*row)[2];
        bundle.hero = (*row)[3];
        bundle.priceMultiplier = numberCell(*row, 4);
        bundle.title = (*row)[5];
        bundle.description = (*row)[6];
        // Takes name and value in twos. A last cell without a partner is not read: with ten cells,
        // 7 and 8 form a pair and 9 is left out. A later Chest pair replaces an earlier one.
        for (std::size_t i = bundleRewardsColumn; i + 1 < row->size(); i += 2) {
            if ((*row)[i] == "Chest")
                bundle.chest = rarityNamed((*row)[i + 1]);
            else
                bundle.resources.emplace_back((*row)[i], numberCell(*row, i + 1));
        }
        bundles_.push_back(std::move(bundle));
    }
    if (bundles_.empty()) throw std::invalid_argument("the shop offers no bundle");

    // Each non-empty row must begin with a number, or the constructor throws.
    for (const rules::Row& row : rules::splitTable(bonusTable, ',')) {
        if (row.empty()) continue;
        BonusRow bonus;
        bonus.number = static_cast<int>(numberCell(row, 0));
        bonus.value = numberCell(row, bonus.number < rules::firstChestPurchaseBonus ? bonusValueColumn
                                                                                    : laterBonusValueColumn);
        const std::string title = row.size() > bonusTitleColumn ? row[bonusTitleColumn] : "";
        // The search is case-sensitive and gold wins when a title has both words. With neither,
        // the multiplier stays empty.
        if (title.find("gold") != std::string::npos)
            bonus.multiplier = "Gold";
        else if (title.find("mana") != std::string::npos)
            bonus.multiplier = "Mana";
        // The first marker found wins: the break leaves only the inner loop, and the priceCard
        // test then ends the outer one. The doubled braces print as single ones, so a cell holding
        // {PRICE_2} sets priceCard to 2; without a marker it stays -1.
        for (std::size_t column = bonusTitleColumn + 1; column < row.size() && bonus.priceCard < 0; ++column)
            for (int k = 0; k < 4; ++k)
                if (row[column].find(fmt::format("{{PRICE_{}}}", k)) != std::string::npos) {
                    bonus.priceCard = k;
                    break;
                }
        const std::string chestKey = fmt::format("shop.bonus.chest.{}", bonus.number);
        // The chest key is optional; a bonus without one keeps its chest empty.
        if (tables.has(chestKey)) bonus.chest = rarityNamed(tables.text(chestKey));
        bonuses_.push_back(std::move(bonus));
    }
}

const std::vector<ShopRules::SlotPrice>& ShopRules::slotPrices(std::string_view kind) const
{
    // Static, so that the reference returned for an unknown kind stays valid.
    static const std::vector<SlotPrice> none;
    for (std::size_t i = 0; i < std::size(slotKinds); ++i)
        if (slotKinds[i] == kind) return slots_[i];
    return none;
}

// An id missing from the list gives none rather than a price of 0; Skills id 1 is such a case, as
// that list starts at 2.
std::optional<int> ShopRules::slotPrice(std::string_view kind, int id) const
{
    for (const SlotPrice& price : slotPrices(kind))
        if (price.id == id) return price.gems;
    return std::nullopt;
}

std::vector<const StoreRules::Product*> ShopRules::gemCards() const
{
    std::vector<const StoreRules::Product*> cards;
    for (const StoreRules::Product& product : store_.products())
        if (product.kind == StoreRules::Kind::Pack) cards.push_back(&product);
    return cards;
}

const ShopRules::Bundle* ShopRules::bundleOf(std::string_view productId) const
{
    // The product pointer is never null here, because the constructor refuses a bundle whose
    // product is not found.
    for (const Bundle& bundle : bundles_)
        if (bundle.product->id == productId) return &bundle;
    return nullptr;
}

// Matches the number exactly and gives null when no row has it; it does no wrapping of its own.
const ShopRules::BonusRow* ShopRules::bonus(int number) const
{
    for (const BonusRow& row : bonuses_)
        if (row.number == number) return &row;
    return nullptr;
}

int ShopRules::nextBonus(int number)
{
    return rules::purchaseBonusAfter(number);
}

double ShopRules::shownPrice(const StoreRules::Product& product)
{
    // Both conditions are needed: usd 4.99 with originalUsd 9.99 reads as 9.99 when the label
    // contains OFF, and as 4.99 when it does not or when no original price is set.
    return product.label.find("OFF") != std::string::npos && product.originalUsd > 0 ? product.originalUsd
                                                                                     : product.usd;
}

} // namespace server
