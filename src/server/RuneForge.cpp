#include "RuneForge.h"

#include "Chance.h"
#include "ServerTables.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <stdexcept>

namespace server {

namespace {

constexpr std::string_view familyPrefix = "rune.family.";
// Every third property, starting with the first, belongs to the rune's own family.
constexpr int sameFamilyDistance = 3;

std::vector<double> perRarity(const ServerTables& tables, std::string_view key)
{
    std::vector<double> values = tables.numbers(key);
    if (values.size() != rules::rarityCount)
        throw std::invalid_argument(fmt::format("{} needs one value per rarity", key));
    return values;
}

} // namespace

RuneForge::RuneForge(const ServerTables& tables)
    : rarityWeights_(perRarity(tables, "rune.rarity.weights")),
      propertyRarityWeights_(perRarity(tables, "rune.property.rarity.weights")),
      upgradeGold_(perRarity(tables, "rune.upgrade.gold")), rankUpMana_(perRarity(tables, "rune.rankup.mana"))
{
    for (const rules::Row* row : tables.rowsStartingWith(familyPrefix))
        families_.emplace_back(row->front().substr(familyPrefix.size()), tables.integer(row->front()));
    if (families_.empty()) throw std::invalid_argument("the runes table names no family");
}

Record RuneForge::make(Chance& chance, std::optional<rules::Rarity> rarity) const
{
    rules::Rarity r = rarity ? *rarity : static_cast<rules::Rarity>(chance.weighted(rarityWeights_));
    auto index = static_cast<std::size_t>(r);
    const std::string& family = families_[chance.weighted(std::vector<double>(families_.size(), 1.0))].first;

    Record rune = Record::object();
    rune["Family"] = family;
    rune["Rarity"] = rules::rarityWord(r);
    rune["Slot"] = chance.between(1, slotCount);
    rune["Level"] = 1;
    rune["Stars"] = 1;
    rune["amount"] = 1;
    rune["UpgradeMultiplier"] = 0;
    rune["Success"] = true;
    rune["UpgradeCost"] = Record{{"Gold", rules::numberText(upgradeGold_[index])}, {"Mana", "0"}};
    rune["RankUpCost"] = Record{{"Gold", "0"}, {"Mana", rules::numberText(rankUpMana_[index])}};
    Record properties = Record::array();
    for (int position = 0; position <= static_cast<int>(r); ++position)
        properties.push_back(property(chance, position, family, r));
    rune["Properties"] = std::move(properties);
    return rune;
}

Record RuneForge::property(Chance& chance, int position, const std::string& ownFamily,
                           rules::Rarity runeRarity) const
{
    const auto* family = &families_.front();
    if (position % sameFamilyDistance == 0) {
        for (const auto& f : families_)
            if (f.first == ownFamily) family = &f;
    } else {
        family = &families_[chance.weighted(std::vector<double>(families_.size(), 1.0))];
    }
    // A property is never rarer than its rune.
    std::vector<double> weights(propertyRarityWeights_.begin(),
                                propertyRarityWeights_.begin() + static_cast<int>(runeRarity) + 1);
    auto rarity = static_cast<rules::Rarity>(chance.weighted(weights));

    Record p = Record::object();
    p["Id"] = position;
    p["Rarity"] = rules::rarityWord(rarity);
    p["State"] = position == 0 ? "Enabled" : "Unknown";
    p["Definition"] = Record{{"PropertyId", chance.between(1, family->second)}, {"Family", family->first}};
    p["RerollRarityPivot"] = rules::rarityWord(rarity);
    p["RerollPropertyMultiplier"] = 0;
    p["RerollRarityMultiplier"] = 0;
    return p;
}

} // namespace server
