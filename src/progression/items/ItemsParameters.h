#pragma once
// The items table and the rules that depend on it alone: every hero's six pieces of equipment with
// their names, unlock stages and property pools, the upgrade steps and prices of each piece, the
// crystals a rank-up asks for, the gem prices of activations, rerolls and early unlocks, and where
// each crystal kind drops. The table is read once, when the item model is made.

#include "RuneParameters.h"
#include "Vocabulary.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

enum class ItemType
{
    Head = 1,
    Shoulders = 2,
    Chest = 3,
    Gloves = 4,
    Weapon = 5,
    Boots = 6
};

inline constexpr std::array<ItemType, 6> itemTypes{ItemType::Head,   ItemType::Shoulders, ItemType::Chest,
                                                   ItemType::Gloves, ItemType::Weapon,    ItemType::Boots};
// "Head", "Shoulders" ...: the member's name, as analytics ids carry it.
std::string_view itemTypeName(ItemType type);
// "head", "shoulders" ...: the word of the table's keys.
std::string itemTypeWord(ItemType type);

// One piece of one hero.
struct ItemConfigData
{
    ItemType Type = ItemType::Head;
    // A label key.
    std::string Name;
    // The stage from which the piece is owned; 0 or less: from the start.
    int Unlock = 0;
    // Entry i is the pool that property slot i is drawn from.
    std::vector<std::vector<rules::PropertyDefinition>> PropertiesPool;
    // Crystal id -> amount, by the rarity of the crystals; a rank-up from s stars asks rarity s.
    std::map<rules::Rarity, std::map<std::string, double>> RankUpCrystalsCost;
};

struct HeroItemsData
{
    std::string HeroName;
    std::array<std::string, 4> CrystalIds;
    std::map<ItemType, ItemConfigData> Items;
};

struct ItemCrystalRarityDropData
{
    struct DropData
    {
        double Start = 0;
        double End = 0;
        // A fraction; shown times 100.
        double Probability = 0;
    };
    std::string CrystalId;
    DropData LowDrop;
    DropData MediumDrop;
    DropData HighDrop;
};

struct ItemCrystalDropData
{
    std::string CrystalId;
    std::map<rules::Rarity, ItemCrystalRarityDropData> Rarities;
};

// The upgrade steps of one piece type: row k is the step of k+1 stars.
struct ItemUpgrades
{
    std::array<rules::UpgradeStep, 6> steps{};

    // T(s) = A(0) + ... + A(s-1): the level at which a piece of s stars is ready to rank up.
    int rankUpLevel(int stars) const;
    // F(i) = A(0) + ... + A(i): the level at which slot i opens for free; A(0) for i <= 0.
    int freeLevel(int slot) const;
    bool isReadyToRankUp(int level, int stars) const { return level == rankUpLevel(stars); }
    // At six stars the last threshold is also the highest level.
    bool isMaxed(int level) const { return level >= rankUpLevel(static_cast<int>(steps.size())); }
};

// One property of a rolled piece: its definition, shared with the table, and its own rarity.
struct ItemProperty
{
    const rules::PropertyDefinition* Data = nullptr;
    rules::Rarity Rarity = rules::Rarity::Common;
};

struct ItemData
{
    ItemType Type = ItemType::Head;
    rules::Rarity Rarity = rules::Rarity::Legendary;
    std::vector<ItemProperty> Properties;
};

class ItemsParametersData
{
public:
    static constexpr int CrystalTypeAmount = 4;

    // The text a description cell stands for; property descriptions are label keys, and a text
    // holding "{0}%" makes a percentage.
    using Describe = std::function<std::string(const std::string&)>;

    // Reads the table. Missing or unreadable numbers are logged and read as 1; a repeated key, a
    // property row short of its five values, or crystal requirements that name no crystal or one
    // crystal twice throw std::invalid_argument.
    static ItemsParametersData parse(std::string_view text, rules::UnitDraw draw, const Describe& describe);

    const std::vector<HeroItemsData>& heroes() const { return heroes_; }
    // By the lower-cased hero name, or none.
    const HeroItemsData* hero(std::string_view name) const;
    // Throws std::out_of_range for a hero or piece the table does not have.
    const ItemConfigData& item(std::string_view hero, ItemType type) const;
    const ItemUpgrades& upgrades(ItemType type) const { return upgrades_.at(type); }
    const std::map<std::string, ItemCrystalDropData>& crystalDrops() const { return crystalDrops_; }
    const std::vector<double>& activateCosts() const { return activateCosts_; }

    ItemData CreateItem(std::string_view hero, ItemType type);
    // A property for a slot, leaving out `ignore` when it can.
    const rules::PropertyDefinition* GetRandomProperty(std::string_view hero, ItemType type, int slot,
                                                       const rules::PropertyDefinition* ignore);
    rules::Rarity RandomRarity() { return rules::RuneParameters::drawRarity(rarityWeights_, draw_); }
    rules::Rarity RerollPropertyRarity(rules::Rarity pivot, bool& improved)
    {
        return rules::RuneParameters::rerollRarity(pivot, draw_, improved);
    }
    double draw() { return draw_(); }

    // A slot's value grows only over the levels of its own step: from F(slot-1) to F(slot).
    double CalculatePropertyValue(const rules::PropertyDefinition& property, ItemType type,
                                  rules::Rarity rarity, int level, int stars, int slot) const;
    double CalculatePropertyValue(const ItemData& item, int level, int stars, int slot) const;
    // The value plus and minus the table's random factor.
    void CalculatePropertyMaxMinValues(const rules::PropertyDefinition& property, ItemType type,
                                       rules::Rarity rarity, int level, int stars, int slot, double& max,
                                       double& min) const;
    // The value as shown: x100 for a percentage, two decimals.
    std::string GetPropertyValueText(const ItemData& item, int level, int stars, int slot) const;
    bool IsPropertyGoingToUpgrade(ItemType type, int level, int slot) const;

    // Gems, rounded half to even; never below 0.
    int GetActivatePropertyCost(int slot, rules::Rarity rarity) const;
    int GetRerollPropertyCost(int slot, double rarityRerolls, double propertyRerolls, bool rerollRarity,
                              bool rerollProperty) const;
    int GetUnlockItemCost(std::string_view hero, ItemType type, double stage) const;

    // The crystals of a rank-up from `stars` stars and their rarity.
    void FillRankUpCrystalsRequirement(std::string_view hero, ItemType type, int stars,
                                       std::map<std::string, double>& crystals, rules::Rarity& rarity) const;

private:
    explicit ItemsParametersData(rules::UnitDraw draw) : draw_(std::move(draw)) {}

    rules::UnitDraw draw_;
    std::vector<HeroItemsData> heroes_;
    std::map<ItemType, ItemUpgrades> upgrades_;
    std::map<std::string, ItemCrystalDropData> crystalDrops_;
    std::array<double, 6> rarityWeights_{};
    double propertyRarityMultiplier_ = 1;
    double propertySlotMultiplier_ = 1;
    double rarityMultiplier_ = 1;
    double randomFactor_ = 0;
    double unlockCostPerWave_ = 0;
    std::vector<double> activateCosts_;
    double activateExponential_ = 1;
    std::vector<double> rerollCosts_;
    double rerollExponential_ = 1;
};
