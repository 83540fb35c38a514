/*
 * Turns the text of the items table into lookups, then computes item values and prices from them.
 * parse splits the text into keyed rows, and the helper readers build key names and pull the
 * matching cells into heroes, upgrade steps, multipliers and drop bands; the rows themselves are
 * gone once it returns. The methods that roll items share the one draw function handed to parse.
 * Rolled items point at property definitions held inside the table, so the table has to outlive
 * them. The value formulas rest on the level sums of ItemUpgrades.
 */
#include "ItemsParameters.h"
#include "Letters.h"

#include "Log.h"
#include "Main.h"

#include "DropCredit.h"
#include "NumberText.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using rules::lower;

constexpr char Separator = ';';
constexpr std::string_view ReferenceKey = "reference";
// In order: description, start, step, progression, weight. The key is not counted.
constexpr int PropertyRowValues = 5;
// readCrystalDrops pairs these by index with its array of bands, so both must keep the same order.
constexpr std::array<std::string_view, 3> dropKinds{"low", "medium", "high"};

// The vector keeps the order of the text, which decides the order of the heroes, and the map finds
// a row by key. The map holds indexes and not pointers because the vector moves its elements as it
// grows.
struct Rows
{
    std::vector<std::pair<std::string, std::vector<std::string>>> ordered;
    std::map<std::string, std::size_t, std::less<>> byKey;

    // The pointer holds only while no row is added; the readers run after readRows has finished.
    const std::vector<std::string>* find(std::string_view key) const
    {
        auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : &ordered[it->second].second;
    }
};

// Every line is a row, a blank one too; only the values that are not empty are kept.
Rows readRows(std::string_view text)
{
    Rows rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // Moving to the end of the text stops the loop, so a final newline does not make one more
        // blank row.
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> cells;
        std::size_t at = 0;
        while (true) {
            std::size_t next = line.find(Separator, at);
            cells.emplace_back(line.substr(at, next == std::string_view::npos ? next : next - at));
            if (next == std::string_view::npos) break;
            at = next + 1;
        }
        std::string key = std::move(cells.front());
        // Skipped before the duplicate check, so this key may stand on several rows.
        if (key == ReferenceKey) continue;
        std::vector<std::string> values;
        // Dropping empty cells moves later values to the left: "k;;5;7" gives the values 5 and 7
        // at indexes 0 and 1. Positions therefore count filled cells, not columns.
        for (std::size_t i = 1; i < cells.size(); ++i)
            if (!cells[i].empty()) values.push_back(std::move(cells[i]));
        // A blank line has the empty key, so a second blank line counts as a repeated key and
        // throws too.
        if (rows.byKey.contains(key)) {
            engine::Log::error("Key duplicated: " + key);
            throw std::invalid_argument("Key duplicated: " + key);
        }
        // The index is the size before the row is added, and the map copies the key before the
        // next line moves it away.
        rows.byKey.emplace(key, rows.ordered.size());
        rows.ordered.emplace_back(std::move(key), std::move(values));
    }
    return rows;
}

void missing(std::string_view key)
{
    engine::Log::error(fmt::format("The key \"{}\" doesn't exist!", key));
}

// Infinity and NaN are refused along with text that does not parse, so they cannot spread through
// the later products and powers.
double cellNumber(const std::string& cell, std::string_view key)
{
    auto value = rules::parseNumberText(cell);
    if (!value || !std::isfinite(*value)) {
        engine::Log::error(fmt::format("Some property of key \"{}\" has incorrect format!", key));
        return 1;
    }
    return *value;
}

// Reads the first value of a row and ignores the others. A row that has a key but no values is
// treated as a missing one.
double number(const Rows& rows, std::string_view key)
{
    const auto* values = rows.find(key);
    if (!values || values->empty()) {
        missing(key);
        return 1;
    }
    return cellNumber(values->front(), key);
}

// Unlike number, this falls back to empty text. An empty crystal id is tolerated here, but
// readRankUpCrystals throws if a requirement row names that slot.
std::string value(const Rows& rows, std::string_view key)
{
    const auto* values = rows.find(key);
    if (!values || values->empty()) {
        missing(key);
        return {};
    }
    return values->front();
}

// Unknown text is logged and read as linear, so a misspelt cell does not stop the load.
rules::Progression progression(const std::string& cell, std::string_view key)
{
    if (cell == "exponential") return rules::Progression::Exponential;
    if (cell != "linear")
        engine::Log::error(fmt::format("The progression of key \"{}\" has incorrect format!", key));
    return rules::Progression::Linear;
}

// Star counts of one cut the plural: "1star", "2stars".
std::string stars(int count)
{
    return count == 1 ? std::string("1star") : fmt::format("{}stars", count);
}

// With no dot in the key, find gives npos and the whole key is the name.
std::string heroOf(std::string_view key)
{
    return std::string(key.substr(0, key.find('.')));
}

// Negative results become 0, so prices built on this cannot go below it.
int nearest(double value)
{
    return std::max(0, rules::roundHalfEven(value));
}

using Describe = ItemsParametersData::Describe;

// One property pool of a piece: the rows "<pool>.property1", "<pool>.property2" and on.
std::vector<rules::PropertyDefinition> readPool(const Rows& rows, const std::string& poolKey,
                                                const Describe& describe)
{
    std::vector<rules::PropertyDefinition> pool;
    // Numbering must have no gaps: with property1 and property3 present but no property2, the pool
    // holds one entry.
    for (int j = 1;; ++j) {
        const std::string propertyKey = fmt::format("{}.property{}", poolKey, j);
        const auto* cells = rows.find(propertyKey);
        if (!cells) break;
        // A short row throws instead of falling back to 1, because with empty cells dropped there
        // is no telling which of the five is absent.
        if (cells->size() < PropertyRowValues)
            throw std::invalid_argument(
                fmt::format("The items table row {} has fewer than five values", propertyKey));
        rules::PropertyDefinition property;
        property.description = (*cells)[0];
        // The description cell is a key, so the test is made on the text that describe returns for
        // it.
        property.isPercentage = describe(property.description).find("{0}%") != std::string::npos;
        property.start = cellNumber((*cells)[1], propertyKey);
        property.step = cellNumber((*cells)[2], propertyKey);
        property.progression = progression((*cells)[3], propertyKey);
        property.weight = cellNumber((*cells)[4], propertyKey);
        pool.push_back(std::move(property));
    }
    return pool;
}

// The crystals that a rank-up of the piece type asks of the hero, by their rarity; each row names
// one of the hero's crystal slots.
void readRankUpCrystals(const Rows& rows, const HeroItemsData& hero, const std::string& word,
                        ItemConfigData& item)
{
    for (int r = static_cast<int>(rules::Rarity::Uncommon); r <= static_cast<int>(rules::Rarity::Legendary);
         ++r) {
        // The entry is created even when no row follows, so a rarity without requirements is
        // stored as an empty map.
        auto& crystals = item.RankUpCrystalsCost[static_cast<rules::Rarity>(r)];
        for (int n = 1; n <= ItemsParametersData::CrystalTypeAmount; ++n) {
            const std::string key =
                fmt::format("item.{}.crystal{}.rankup.requirements.{}", word, n, stars(r));
            // A hero need not pay with all four slots; checking first also keeps number from
            // logging an optional row as missing.
            if (!rows.find(key)) continue;
            const std::string& id = hero.CrystalIds[static_cast<std::size_t>(n - 1)];
            if (id.empty())
                throw std::invalid_argument(fmt::format(
                    "{} names crystal slot {} of {}, which has no crystal", key, n, hero.HeroName));
            // emplace does not overwrite, so a false result means that two slots of this hero hold
            // the same crystal id and both are asked for at this rarity.
            if (!crystals.emplace(id, number(rows, key)).second)
                throw std::invalid_argument(fmt::format("{} names {} twice for {}", hero.HeroName, id, key));
        }
    }
}

ItemConfigData readItem(const Rows& rows, const HeroItemsData& hero, ItemType type, const Describe& describe)
{
    const std::string& name = hero.HeroName;
    const std::string word = itemTypeWord(type);
    ItemConfigData item;
    item.Type = type;
    item.Name = value(rows, fmt::format("{}.{}.name", name, word));
    // Cut toward zero, so 12.9 becomes 12.
    item.Unlock = static_cast<int>(std::trunc(number(rows, fmt::format("{}.{}.unlock", name, word))));
    // Looking for property1 before reading means that no stored pool is empty. Pool 1 lands at
    // index 0, which is slot 0.
    for (int p = 1; rows.find(fmt::format("{}.{}pool{}.property1", name, word, p)); ++p)
        item.PropertiesPool.push_back(readPool(rows, fmt::format("{}.{}pool{}", name, word, p), describe));
    readRankUpCrystals(rows, hero, word, item);
    return item;
}

HeroItemsData readHero(const Rows& rows, const std::string& name, const Describe& describe)
{
    HeroItemsData hero;
    hero.HeroName = name;
    // The crystal ids must be filled before the items, because readItem passes this half-built
    // hero on to readRankUpCrystals, which looks them up.
    for (int n = 1; n <= ItemsParametersData::CrystalTypeAmount; ++n)
        hero.CrystalIds[static_cast<std::size_t>(n - 1)] =
            value(rows, fmt::format("{}.crystal{}type", name, n));
    for (ItemType type : itemTypes)
        hero.Items[type] = readItem(rows, hero, type, describe);
    return hero;
}

// The exponent and initial cost are read once per piece type and copied into each step; only the
// number of upgrades and the rank-up cost vary by stars.
ItemUpgrades readUpgrades(const Rows& rows, ItemType type)
{
    const std::string word = itemTypeWord(type);
    const double exponential = number(rows, fmt::format("item.{}.manacost.exponential", word));
    const double initial = number(rows, fmt::format("item.{}.manacost.initialcost", word));
    ItemUpgrades group;
    for (int r = 0; r < rules::rarityCount; ++r) {
        rules::UpgradeStep& step = group.steps[static_cast<std::size_t>(r)];
        // Rows count stars from 1 and steps from 0: step 0 reads "numberofupgrades.1star".
        const int s = r + 1;
        step.amount = static_cast<int>(
            std::trunc(number(rows, fmt::format("item.{}.numberofupgrades.{}", word, stars(s)))));
        step.exponential = exponential;
        step.successChance = 1;
        step.upgradeUpper = step.upgradeLower = initial;
        // The Legendary step gets -1 without a lookup, so its absent cost row is not logged as an
        // error.
        step.rankUpUpper = step.rankUpLower =
            r == static_cast<int>(rules::Rarity::Legendary)
                ? -1
                : number(rows, fmt::format("item.{}.evolutiongoldcost.{}", word, stars(s)));
    }
    return group;
}

// The rows "<prefix>1<suffix>", "<prefix>2<suffix>" and on, up to the first that is missing.
std::vector<double> numberedRows(const Rows& rows, std::string_view prefix, std::string_view suffix)
{
    // The row numbered 1 lands at index 0, so the price of slot 0 comes from
    // "item.activate.property1.gem.cost".
    std::vector<double> numbers;
    for (int j = 1;; ++j) {
        const std::string key = fmt::format("{}{}{}", prefix, j, suffix);
        if (!rows.find(key)) break;
        numbers.push_back(number(rows, key));
    }
    return numbers;
}

// Where a crystal kind drops at each rarity: its low, medium and high bands of waves.
ItemCrystalDropData readCrystalDrops(const Rows& rows, std::string_view id)
{
    ItemCrystalDropData drops;
    drops.CrystalId = std::string(id);
    for (int r = 1; r <= 5; ++r) {
        ItemCrystalRarityDropData rarity;
        rarity.CrystalId = std::string(id);
        // Pointers let one loop fill the three bands. They refer to the local rarity, which is
        // copied into the result only after the loop.
        ItemCrystalRarityDropData::DropData* bands[] = {&rarity.LowDrop, &rarity.MediumDrop,
                                                        &rarity.HighDrop};
        for (std::size_t k = 0; k < dropKinds.size(); ++k) {
            const auto key = [&](std::string_view what) {
                return fmt::format("item.{}.rarity{}.waves.{}{}", id, r, dropKinds[k], what);
            };
            bands[k]->Start = number(rows, key("start"));
            bands[k]->End = number(rows, key("end"));
            bands[k]->Probability = number(rows, key("probability"));
        }
        drops.Rarities[static_cast<rules::Rarity>(r)] = rarity;
    }
    return drops;
}

} // namespace

std::string_view itemTypeName(ItemType type)
{
    // Listed in the order of the enum, which starts at 1, hence the subtraction below. A value
    // outside the enum makes at throw std::out_of_range.
    static constexpr std::array<std::string_view, 6> names{"Head",   "Shoulders", "Chest",
                                                           "Gloves", "Weapon",    "Boots"};
    return names.at(static_cast<std::size_t>(type) - 1);
}

std::string itemTypeWord(ItemType type)
{
    return lower(itemTypeName(type));
}

// With upgrade amounts 10, 20 and 30, two stars give 30. Zero or negative stars give 0, and counts
// past the last step give the full sum.
int ItemUpgrades::rankUpLevel(int stars) const
{
    int sum = 0;
    for (int k = 0; k < std::min(stars, static_cast<int>(steps.size())); ++k)
        sum += steps[static_cast<std::size_t>(k)].amount;
    return sum;
}

// Slot i opens at the level where a piece of i + 1 stars is ready: with amounts 10, 20 and 30,
// slot 1 opens at 30.
int ItemUpgrades::freeLevel(int slot) const
{
    return rankUpLevel(std::max(slot, 0) + 1);
}

ItemsParametersData ItemsParametersData::parse(std::string_view text, rules::UnitDraw draw,
                                               const Describe& describe)
{
    const Rows rows = readRows(text);
    ItemsParametersData data(std::move(draw));

    // Heroes: a hero is named by the first row of at least two values (a property row) of its key.
    for (const auto& [key, values] : rows.ordered) {
        // Rows with a single value, such as names and prices, do not introduce a hero. Later
        // property rows of a known hero are skipped, since readHero has already collected them.
        if (values.size() < 2) continue;
        std::string name = heroOf(key);
        if (!data.hero(name)) data.heroes_.push_back(readHero(rows, name, describe));
    }

    for (int r = 0; r < rules::rarityCount; ++r)
        data.rarityWeights_[static_cast<std::size_t>(r)] = number(
            rows, fmt::format("item.weight.rarity.{}", rules::rarityWord(static_cast<rules::Rarity>(r))));

    for (ItemType type : itemTypes)
        data.upgrades_[type] = readUpgrades(rows, type);

    data.propertyRarityMultiplier_ = number(rows, "item.multiplier.propertyrarity");
    data.propertySlotMultiplier_ = number(rows, "item.multiplier.propertyslotnumber");
    data.rarityMultiplier_ = number(rows, "item.multiplier.itemrarity");
    data.randomFactor_ = number(rows, "item.multiplier.randomfactor");
    data.unlockCostPerWave_ = number(rows, "item.unlock.price.per.wave");

    data.activateExponential_ = number(rows, "item.activate.property.gem.cost.rarity.exponential");
    data.activateCosts_ = numberedRows(rows, "item.activate.property", ".gem.cost");
    data.rerollExponential_ = number(rows, "item.reroll.multiple.times.cost.exponential");
    data.rerollCosts_ = numberedRows(rows, "item.reroll.property", ".gem.cost");

    for (std::string_view id : Main::CrystalsIds)
        data.crystalDrops_[std::string(id)] = readCrystalDrops(rows, id);
    return data;
}

// An exact comparison: callers with mixed case must lower the name first, as item does. The
// pointer leads into the table.
const HeroItemsData* ItemsParametersData::hero(std::string_view name) const
{
    auto it = std::ranges::find_if(heroes_, [&](const HeroItemsData& h) { return h.HeroName == name; });
    return it == heroes_.end() ? nullptr : &*it;
}

const ItemConfigData& ItemsParametersData::item(std::string_view heroName, ItemType type) const
{
    const HeroItemsData* h = hero(lower(heroName));
    if (!h) throw std::out_of_range(fmt::format("the items table has no hero {}", heroName));
    return h->Items.at(type);
}

// The piece is Legendary, so it gets a property for each slot from 0 up to that rarity's number,
// and a hero with fewer pools makes this throw. The property is drawn before its rarity; swapping
// them would change what a given sequence of draws yields.
ItemData ItemsParametersData::CreateItem(std::string_view hero, ItemType type)
{
    ItemData item;
    item.Type = type;
    item.Rarity = rules::Rarity::Legendary;
    for (int slot = 0; slot <= static_cast<int>(item.Rarity); ++slot) {
        const rules::PropertyDefinition* property = GetRandomProperty(hero, type, slot, nullptr);
        item.Properties.push_back({property, RandomRarity()});
    }
    return item;
}

const rules::PropertyDefinition*
ItemsParametersData::GetRandomProperty(std::string_view hero, ItemType type, int slot,
                                       const rules::PropertyDefinition* ignore)
{
    const auto& pools = item(hero, type).PropertiesPool;
    if (slot < 0 || slot >= static_cast<int>(pools.size()) || pools[static_cast<std::size_t>(slot)].empty())
        throw std::out_of_range(
            fmt::format("{} has no property pool {} for its {}", hero, slot + 1, itemTypeWord(type)));
    const auto& pool = pools[static_cast<std::size_t>(slot)];
    double total = 0;
    // ignore is compared by address, so it has effect only when it points into this very pool.
    for (const auto& p : pool)
        if (&p != ignore) total += p.weight;
    // Walks the weights until the draw is used up. With weights 1, 3 and 6 a draw of 0.35 gives x
    // = 3.5; the first takes 1, and the remaining 2.5 falls within the second. With the first
    // ignored, the total is 9, x is 3.15, and the third is picked.
    double x = total * draw_();
    for (const auto& p : pool) {
        if (&p == ignore) continue;
        if (x <= p.weight) return &p;
        x -= p.weight;
    }
    // Reached when the walk picks nothing, as when the ignored property is the only one; the pick
    // is then uniform and may return it. The upper bound covers a draw of exactly 1.
    const auto pick =
        std::min(static_cast<std::size_t>(draw_() * static_cast<double>(pool.size())), pool.size() - 1);
    return &pool[pick];
}

double ItemsParametersData::CalculatePropertyValue(const rules::PropertyDefinition& property, ItemType type,
                                                   rules::Rarity rarity, int level, int stars, int slot) const
{
    const ItemUpgrades& group = upgrades(type);
    int cap = group.freeLevel(slot);
    // Level and cap are counted from the slot's own opening level. With amounts 10, 20 and 30,
    // slot 2 at level 45 has before = 30, so it grows by 15 of at most 30; past level 60 it stays
    // at 30.
    if (slot > 0) {
        const int before = group.freeLevel(slot - 1);
        level -= before;
        cap -= before;
    }
    const double base = property.valueAt(std::min(level, cap));
    // Three factors scale the base: the property's own rarity, its slot and the stars of the
    // piece. Slot 0 and zero stars leave it unchanged, as a power of 0 is 1.
    return base * std::pow(propertyRarityMultiplier_, static_cast<int>(rarity)) *
           std::pow(propertySlotMultiplier_, slot) * std::pow(rarityMultiplier_, stars);
}

double ItemsParametersData::CalculatePropertyValue(const ItemData& item, int level, int stars, int slot) const
{
    const ItemProperty& p = item.Properties.at(static_cast<std::size_t>(slot));
    return CalculatePropertyValue(*p.Data, item.Type, p.Rarity, level, stars, slot);
}

// A value of 100 with a factor of 0.2 gives 120 and 80. Note that max comes before min in the
// parameters.
void ItemsParametersData::CalculatePropertyMaxMinValues(const rules::PropertyDefinition& property,
                                                        ItemType type, rules::Rarity rarity, int level,
                                                        int stars, int slot, double& max, double& min) const
{
    const double v = CalculatePropertyValue(property, type, rarity, level, stars, slot);
    max = v + v * randomFactor_;
    min = v - v * randomFactor_;
}

std::string ItemsParametersData::GetPropertyValueText(const ItemData& item, int level, int stars,
                                                      int slot) const
{
    const ItemProperty& p = item.Properties.at(static_cast<std::size_t>(slot));
    double v = CalculatePropertyValue(item, level, stars, slot);
    // Percentages are stored as fractions: 0.125 becomes 12.5.
    if (p.Data->isPercentage) v *= 100;
    return rules::Util::valWithDecimalToText(v);
}

// Strictly below, because at the slot's free level its value has reached the cap of
// CalculatePropertyValue.
bool ItemsParametersData::IsPropertyGoingToUpgrade(ItemType type, int level, int slot) const
{
    return level < upgrades(type).freeLevel(slot);
}

// A cost of 10, an exponential of 1.5 and a rarity numbered 2 give 22.5, which rounds to 22. A
// slot without a cost row throws std::out_of_range.
int ItemsParametersData::GetActivatePropertyCost(int slot, rules::Rarity rarity) const
{
    return nearest(std::pow(activateExponential_, static_cast<int>(rarity)) *
                   activateCosts_.at(static_cast<std::size_t>(slot)));
}

// Rarity and property have separate counters, and each part is rounded before the sum: with base
// 5, exponential 1.5 and both counters at 1, each 7.5 becomes 8 and the total is 16, not 15. With
// neither flag set the cost is 0.
int ItemsParametersData::GetRerollPropertyCost(int slot, double rarityRerolls, double propertyRerolls,
                                               bool rerollRarity, bool rerollProperty) const
{
    const double base = rerollCosts_.at(static_cast<std::size_t>(slot));
    int cost = 0;
    if (rerollRarity) cost += nearest(base * std::pow(rerollExponential_, rarityRerolls));
    if (rerollProperty) cost += nearest(base * std::pow(rerollExponential_, propertyRerolls));
    return cost;
}

// The price follows the stages still to go: unlock 40, stage 25 and 2.5 per wave give 37.5,
// rounded to 38.
int ItemsParametersData::GetUnlockItemCost(std::string_view hero, ItemType type, double stage) const
{
    // At and past its stage a piece is free to take: the price never turns into a payment.
    return nearest(unlockCostPerWave_ * (item(hero, type).Unlock - stage));
}

void ItemsParametersData::FillRankUpCrystalsRequirement(std::string_view hero, ItemType type, int stars,
                                                        std::map<std::string, double>& crystals,
                                                        rules::Rarity& rarity) const
{
    // Star counts outside 0 to 5 are read as Legendary, so the cast stays in range.
    rarity = stars >= 0 && stars <= 5 ? static_cast<rules::Rarity>(stars) : rules::Rarity::Legendary;
    const auto& costs = item(hero, type).RankUpCrystalsCost;
    auto it = costs.find(rarity);
    // The caller's map is replaced, not added to; a rarity without an entry leaves it empty.
    crystals = it == costs.end() ? std::map<std::string, double>{} : it->second;
}
