#pragma once
// The runes table and every number the game and the server compute from it: property values over
// levels and stars, the upgrade steps with their price bands, identify and reroll prices, and the
// weighted draws of families, properties and rarities. The draws take their uniform numbers from the
// caller, so a seeded generator gives the same runes on both sides.

#include "Vocabulary.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

// A uniform draw in [0, 1).
using UnitDraw = std::function<double()>;

enum class Progression
{
    Linear = 0,
    Exponential = 1
};

// One property of a table: its text, its value over the levels and its weight in draws.
struct PropertyDefinition
{
    std::string id;
    std::string family;
    std::string description;
    bool isPercentage = false;
    double start = 0;
    double step = 0;
    Progression progression = Progression::Linear;
    double weight = 1;

    double valueAt(int level) const;
    // The digit that ends the id: which effect of its family the property has.
    int number() const;
};

// One upgrade step: its number of levels, price bands and success chance. Row k belongs to rarity k
// and is also the step of star k+1.
struct UpgradeStep
{
    int amount = 0;
    double exponential = 1;
    double successChance = 1;
    double upgradeUpper = 0;
    double upgradeLower = 0;
    double rankUpUpper = -1;
    double rankUpLower = -1;
};

// What to reroll on one property position.
struct RerollToggles
{
    bool rarity = false;
    bool property = false;
};

struct RuneFamily
{
    std::string name;
    std::vector<PropertyDefinition> properties;
    std::array<double, 6> weight{};
    std::array<double, 6> propertyRarityWeight{};

    // "ares" gives "Ares".
    std::string titleName() const;
};

// One property of a rune: its definition, shared with the table, and its own rarity.
struct RuneProperty
{
    const PropertyDefinition* data = nullptr;
    Rarity rarity = Rarity::Common;
};

struct RuneDefinition
{
    const RuneFamily* family = nullptr;
    Rarity rarity = Rarity::Common;
    std::vector<RuneProperty> properties;
};

class RuneParameters
{
public:
    // Every third property position, starting with the first, comes from the rune's own family.
    static constexpr int sameFamilyDistance = 3;

    // Throws std::invalid_argument naming the row for a repeated key or a missing row or column. A
    // cell that does not read counts as 1, or as linear, and is listed in `problems`.
    static RuneParameters parse(std::string_view text);
    const std::vector<std::string>& problems() const { return problems_; }

    const std::vector<RuneFamily>& families() const { return families_; }
    const RuneFamily* family(std::string_view name) const;
    // The property at a 1-based position of a family, or none.
    const PropertyDefinition* property(std::string_view family, int propertyId) const;
    // The 1-based position of a property within its family.
    int propertyId(const PropertyDefinition& property) const;
    const std::array<UpgradeStep, 6>& steps() const { return steps_; }

    // F(p) = A(0) + ... + A(p): the level that ends the step of position p; for p <= 0 it is A(0).
    int stepEnd(int position) const;
    // The highest level of a rune of a rarity.
    int maxLevel(Rarity rarity) const { return stepEnd(static_cast<int>(rarity)); }
    bool isMaxed(Rarity rarity, int level) const { return level >= maxLevel(rarity); }
    // A rune with `stars` stars ranks up exactly at the end of step stars-1.
    bool isReadyToRankUp(int level, int stars) const;

    double propertyValue(const RuneDefinition& rune, int level, int stars, int position) const;
    // The value as shown: x100 for a percentage, two decimals.
    std::string valueText(const RuneDefinition& rune, int level, int stars, int position) const;

    double identifyCost(int position, Rarity propertyRarity) const;
    // Gems; each part rounds half to even. Throws std::out_of_range beyond 32 bits.
    std::int64_t rerollCost(int position, double rarityRerolls, double propertyRerolls,
                            RerollToggles toggles) const;
    std::size_t rerollPositions() const { return rerollCosts_.size(); }

    // The price draws of a step: gold scaled by exponential^multiplier, mana flat.
    double upgradeCost(int stars, double multiplier, double draw) const;
    double rankUpCost(int stars, double draw) const;

    // A new property for position p, leaving out `ignore`.
    const PropertyDefinition* drawProperty(std::string_view ownFamily, int position,
                                           const std::vector<const PropertyDefinition*>& ignore,
                                           const UnitDraw& draw) const;
    const RuneFamily& drawFamily(Rarity rarity, const UnitDraw& draw) const;
    static Rarity drawRarity(const std::array<double, 6>& weights, const UnitDraw& draw);
    // A rarity around the pivot: down by two, down by one, the same or up by one, each a quarter.
    static Rarity rerollRarity(Rarity pivot, const UnitDraw& draw, bool& improved);
    // A fresh rune of a family and rarity, every property drawn.
    RuneDefinition drawRune(const RuneFamily& family, Rarity rarity, const UnitDraw& draw) const;

private:
    std::vector<RuneFamily> families_;
    std::array<UpgradeStep, 6> steps_{};
    std::vector<double> identifyCosts_;
    double identifyExponential_ = 1;
    std::vector<double> rerollCosts_;
    double rerollExponential_ = 1;
    double propertyRarityMultiplier_ = 1;
    double propertySlotMultiplier_ = 1;
    double rarityMultiplier_ = 1;
    double typeMultiplier_ = 1;
    double randomFactor_ = 0;
    std::array<double, 6> rarityWeights_{};
    std::vector<std::string> problems_;
};

} // namespace rules
