/*
 * Builds rune records out of the runes table, taking its random draws from the caller's Chance.
 * Both public makers settle rarity, slot, stars and level, then hand over to record(), which draws
 * the rest; makeTutorial() afterwards alters the second property. The order of the draws matters,
 * since the same Chance state gives another rune if they are rearranged.
 */
#include "RuneForge.h"

#include "Chance.h"
#include "ServerTables.h"

#include "DropCredit.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <cmath>
#include <stdexcept>

namespace server {

namespace {

constexpr int tutorialStars = 2;
constexpr int tutorialUpgradesShort = 2;

} // namespace

// Keeps a reference to the parameters, so they must outlive the forge; Rulebook declares them
// ahead of it for that reason. The size check lets make() cast a drawn index straight to a Rarity.
RuneForge::RuneForge(const ServerTables& tables, const rules::RuneParameters& parameters)
    : parameters_(parameters), rarityWeights_(tables.numbers("rune.rarity.weights"))
{
    if (rarityWeights_.size() != rules::rarityCount)
        throw std::invalid_argument("rune.rarity.weights needs one value per rarity");
}

Record RuneForge::make(Chance& chance, std::optional<rules::Rarity> rarity) const
{
    // A given rarity skips the weighted draw, so it also uses up less of the Chance.
    rules::Rarity r = rarity ? *rarity : static_cast<rules::Rarity>(chance.weighted(rarityWeights_));
    return record(chance, r, chance.between(1, slotCount), 1, 1);
}

Record RuneForge::makeTutorial(Chance& chance) const
{
    // If the step for two stars ended at level 6, the rune would start at level 4, two upgrades
    // short.
    int level = parameters_.stepEnd(tutorialStars - 1) - tutorialUpgradesShort;
    Record rune = record(chance, rules::Rarity::Rare, 1, tutorialStars, level);
    // Relies on a Rare rune having at least two properties; record() has already written the
    // Rarity word read back below.
    Record& second = rune["Properties"][1];
    second["State"] = "IdentifyGems";
    second["IdentifyCost"] =
        Record{{"Gems", rules::roundHalfEven(parameters_.identifyCost(
                            1, *rules::rarityFromWord(second["Rarity"].get<std::string>())))}};
    rune["Tutorial"] = true;
    return rune;
}

Record RuneForge::record(Chance& chance, rules::Rarity rarity, int slot, int stars, int level) const
{
    rules::UnitDraw draw = [&chance] { return chance.uniform(); };
    const rules::RuneFamily& family = parameters_.drawFamily(rarity, draw);
    rules::RuneDefinition definition = parameters_.drawRune(family, rarity, draw);

    Record rune = Record::object();
    rune["Family"] = family.name;
    rune["Rarity"] = rules::rarityWord(rarity);
    rune["Slot"] = slot;
    rune["Level"] = level;
    rune["Stars"] = stars;
    rune["amount"] = 1;
    rune["UpgradeMultiplier"] = 0;
    rune["Success"] = true;
    // Gold is drawn before mana, each price with its own draw.
    double gold = std::round(parameters_.upgradeCost(stars, 0, draw()));
    double mana = std::round(parameters_.rankUpCost(stars, draw()));
    rune["UpgradeCost"] = Record{{"Gold", rules::numberText(gold)}, {"Mana", "0"}};
    rune["RankUpCost"] = Record{{"Gold", "0"}, {"Mana", rules::numberText(mana)}};
    Record properties = Record::array();
    for (std::size_t i = 0; i < definition.properties.size(); ++i) {
        const rules::RuneProperty& p = definition.properties[i];
        Record property = Record::object();
        property["Id"] = i;
        property["Rarity"] = rules::rarityWord(p.rarity);
        // Only the first property starts out known.
        property["State"] = i == 0 ? "Enabled" : "Unknown";
        property["Definition"] =
            Record{{"PropertyId", parameters_.propertyId(*p.data)}, {"Family", p.data->family}};
        property["RerollRarityPivot"] = rules::rarityWord(p.rarity);
        property["RerollPropertyMultiplier"] = 0;
        property["RerollRarityMultiplier"] = 0;
        properties.push_back(std::move(property));
    }
    rune["Properties"] = std::move(properties);
    return rune;
}

} // namespace server
