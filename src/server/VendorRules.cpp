/*
 * Builds the vendor's cards from table rows and turns a bought chest card back into a chest. The
 * constructor reads and checks the deals; roll then makes one card per chest deal and draws a
 * limited number of drop kinds that suit the account. Prices, amounts and ranges are fixed in the
 * card when it is rolled, so chestOf works from the card and not from the account's present state.
 * Nothing here changes the account or remembers a roll.
 */
#include "VendorRules.h"

#include "Chance.h"
#include "ChestRules.h"
#include "LootAmounts.h"
#include "RuneForge.h"
#include "ServerTables.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace server {

namespace {

// The 64-bit type matters in the renewal time: with 32 bits, hours times this would overflow from
// 597 hours on.
constexpr std::int64_t msPerHour = 3600LL * 1000;
constexpr std::string_view chestPrefix = "vendor.chest.";
constexpr std::string_view dropPrefix = "vendor.drop.";
constexpr std::size_t runeIdDigits = 24;
constexpr int percent = 100;

// The columns of a chest deal after its key: rarity, gems, special drop, special drop once runes
// are sold.
enum ChestColumn : std::size_t
{
    // Starts at 1 because cell 0 is the row's key; the names below count on to 2, 3 and 4.
    rarityColumn = 1,
    gemsColumn,
    specialColumn,
    specialWithRunesColumn
};

// Serves both the table at construction and the cards in chestOf; an unknown word throws instead
// of falling back to some rarity.
rules::Rarity rarityNamed(const std::string& word)
{
    auto rarity = rules::rarityFromWord(word);
    if (!rarity) throw std::invalid_argument(fmt::format("the vendor names no rarity \"{}\"", word));
    return *rarity;
}

} // namespace

// The tables are only read here, but the chest rules and the rune forge are kept by reference and
// must outlive this object.
VendorRules::VendorRules(const ServerTables& tables, const ChestRules& chests, const RuneForge& runes)
    : chests_(chests), runes_(runes), renewalMs_(tables.integer("vendor.hours") * msPerHour),
      runeWeights_(tables.numbers("vendor.rune.rarity.weights")),
      discounts_(tables.numbers("vendor.discounts")),
      dropCount_(static_cast<std::size_t>(tables.integer("vendor.drops")))
{
    for (const rules::Row* row : tables.rowsStartingWith(chestPrefix)) {
        const std::string& key = row->front();
        chestDeals_.push_back({rarityNamed(tables.text(key, rarityColumn)), tables.integer(key, gemsColumn),
                               tables.text(key, specialColumn), tables.text(key, specialWithRunesColumn)});
    }
    for (const rules::Row* row : tables.rowsStartingWith(dropPrefix)) {
        const std::string& key = row->front();
        // What follows the prefix is the drop's kind, so "vendor.drop.Rune" gives "Rune". For
        // kinds other than Rune and Relics it also becomes the key of the loot record.
        DropDeal deal{key.substr(dropPrefix.size())};
        if (deal.item == "Rune") {
            // A rune row holds a price per rarity and no amount. The deal's own gems stay 0, and
            // dropCard takes the price from runeGems_ once the rarity is drawn.
            const std::vector<double> gems = tables.numbers(key);
            if (gems.size() != runeGems_.size())
                throw std::invalid_argument("vendor.drop.Rune needs one price per rarity");
            std::ranges::transform(gems, runeGems_.begin(), [](double g) { return static_cast<int>(g); });
        } else {
            deal.gems = tables.integer(key, 1);
            deal.base = tables.number(key, 2);
            // Relics have no growth cell to read, as their amount does not rise with the stage.
            if (deal.item != "Relics") deal.growth = tables.number(key, 3);
        }
        dropDeals_.push_back(std::move(deal));
    }
    // dropCard uses the drawn weight's index both as a rarity and as an index into runeGems_, so
    // the counts must agree.
    if (runeWeights_.size() != rules::rarityCount)
        throw std::invalid_argument("vendor.rune.rarity.weights needs one weight per rarity");
    // pickDiscount and roll rely on these lists being filled. Enough drop deals in the table still
    // doesn't promise a full set of drops, since roll leaves out kinds the account can't take.
    if (discounts_.empty() || chestDeals_.empty() || dropDeals_.size() < dropCount_)
        throw std::invalid_argument("the vendor's table lacks deals");
}

bool VendorRules::runesSold(const Account& account)
{
    return account.profile->tutorialDrops.rune;
}

int VendorRules::pickDiscount(Chance& chance) const
{
    return static_cast<int>(
        discounts_[static_cast<std::size_t>(chance.between(0, static_cast<int>(discounts_.size()) - 1))]);
}

// Rounds to the nearest gem, halves upward for positive prices: 250 gems at 25 percent off is
// 187.5, so 188.
int VendorRules::discounted(int gems, int discount) const
{
    return static_cast<int>(std::lround(gems * (percent - discount) / static_cast<double>(percent)));
}

// The chest is made only to read its gold and mana ranges for the card; chestOf later restores
// them from there.
Record VendorRules::chestCard(const Account& account, Chance& chance, const ChestDeal& deal, int id) const
{
    const int stage = account.profile->stage;
    const ChestRecord chest = chests_.make(stage, deal.rarity);
    const int discount = pickDiscount(chance);
    const std::string& special = runesSold(account) ? deal.specialWithRunes : deal.special;
    return Record{{"id", id},
                  {"rarity", rules::rarityWord(deal.rarity)},
                  {"name", special},
                  {"item", "Chest"},
                  {"unlock_stage", stage},
                  {"gems", discounted(deal.gems, discount)},
                  {"description", ""},
                  {"bought", false},
                  {"discount", discount},
                  {"drop_range", Record{{"Gold", Record{{"Min", chest.goldMin}, {"Max", chest.goldMax}}},
                                        {"Mana", Record{{"Min", chest.manaMin}, {"Max", chest.manaMax}}}}}};
}

Record VendorRules::dropCard(const Account& account, Chance& chance, const DropDeal& deal, int id) const
{
    const int stage = account.profile->stage;
    const int discount = pickDiscount(chance);
    rules::Rarity rarity = rules::Rarity::Common;
    int gems = deal.gems;
    Record loot;
    if (deal.item == "Rune") {
        rarity = static_cast<rules::Rarity>(chance.weighted(runeWeights_));
        gems = runeGems_[static_cast<std::size_t>(rarity)];
        Record rune = runes_.make(chance, rarity);
        rune["Id"] = chance.hexId(runeIdDigits);
        loot = Record{{"Rune", std::move(rune)}};
    } else if (deal.item == "Relics") {
        std::vector<const HeroRecord*> wearers;
        for (const HeroRecord& hero : *account.heroes)
            if (hero.type != 0) wearers.push_back(&hero);
        // Needs at least one hero with a nonzero type. roll ensures it by offering Relics only
        // when such a hero exists, so both tests must stay the same.
        const HeroRecord* hero =
            wearers[static_cast<std::size_t>(chance.between(0, static_cast<int>(wearers.size()) - 1))];
        const int count = static_cast<int>(deal.base);
        loot = Record{{"Relics", Record{{"Rarity", "common"},
                                        {"HeroType", std::string(hero->name())},
                                        {"Item", Record{{"Rarity", "common"}, {"Amount", count}}}}}};
    } else {
        // Stage 1 gives the base itself; a base of 100 with growth 1.1 gives 121 at stage 3.
        loot = Record{{deal.item, amount(std::round(deal.base * std::pow(deal.growth, stage - 1)))}};
    }
    return Record{{"id", id},
                  {"name", deal.item},
                  {"item", deal.item},
                  {"unlock_stage", stage},
                  {"multiplier", 1},
                  {"rarity", rules::rarityWord(rarity)},
                  {"gems", discounted(gems, discount)},
                  {"bought", false},
                  {"discount", discount},
                  {"loot", std::move(loot)}};
}

Record VendorRules::roll(const Account& account, Chance& chance) const
{
    Record chests = Record::array();
    // Chest ids and drop ids both count from 1, so an id identifies a card only within its own
    // list.
    for (const ChestDeal& deal : chestDeals_)
        chests.push_back(chestCard(account, chance, deal, static_cast<int>(chests.size()) + 1));

    // Drops of the kinds the account can take, drawn without repeats.
    const bool wearers =
        std::ranges::any_of(*account.heroes, [](const HeroRecord& h) { return h.type != 0; });
    std::vector<const DropDeal*> kinds;
    for (const DropDeal& deal : dropDeals_)
        if ((deal.item != "Rune" || runesSold(account)) && (deal.item != "Relics" || wearers))
            kinds.push_back(&deal);
    Record drops = Record::array();
    // Stops early when the kinds run out: with three suitable kinds and a drop count of four,
    // three cards are made.
    while (!kinds.empty() && drops.size() < dropCount_) {
        const auto pick = static_cast<std::size_t>(chance.between(0, static_cast<int>(kinds.size()) - 1));
        drops.push_back(dropCard(account, chance, *kinds[pick], static_cast<int>(drops.size()) + 1));
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return Record{{"chests", std::move(chests)}, {"drops", std::move(drops)}};
}

ChestRecord VendorRules::chestOf(const Record& card) const
{
    // Stage and rarity come from the card, and its ranges then replace the computed ones, so the
    // buyer gets the numbers shown. The special drop in the card's name is not copied into the
    // chest here. A missing field throws, through at().
    ChestRecord chest =
        chests_.make(card.at("unlock_stage").get<int>(), rarityNamed(card.at("rarity").get<std::string>()));
    const Record& range = card.at("drop_range");
    chest.goldMin = range.at("Gold").at("Min").get<double>();
    chest.goldMax = range.at("Gold").at("Max").get<double>();
    chest.manaMin = range.at("Mana").at("Min").get<double>();
    chest.manaMax = range.at("Mana").at("Max").get<double>();
    return chest;
}

} // namespace server
