#pragma once
// Every hero's six pieces of equipment: which are owned, their level, stars and six property slots,
// and every action on them against the shared balances: upgrades for mana, rank-ups for gold and
// crystals or gems, activations, early unlocks and rerolls. Pieces are rolled anew whenever the
// model is made and are kept in memory only; they change no stat of any hero.

#include "ItemsParameters.h"
#include "RunesManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// What the screens show of one piece; every field is a copy.
struct ItemDisplayData
{
    struct PropertyData
    {
        int Rarity = 0;
        int Index = 0;
        // The star count at which the slot opens.
        int ActivateStars = 0;
        double ActivateCost = 0;
        // The level at which the slot opens by itself.
        int FreeActivateLevel = 0;
        // The text with the value filled in, in the player's language.
        std::string Description;
        PropertyState State = PropertyState::Unknown;
        // The value changes with the next action.
        bool IsGoingToUpgrade = false;
    };

    // None for a locked piece.
    const ItemData* Data = nullptr;
    ItemType Type = ItemType::Head;
    std::string HeroName;
    // A label key.
    std::string Name;
    bool IsLocked = false;
    int Rarity = 0;
    int Level = 0;
    int UnlockLevel = 0;
    int Stars = 0;
    double UpgradeCost = 0;
    double RankUpCost = 0;
    double RankUpGemCost = 0;
    bool CanRankUp = false;
    bool IsMaxed = false;
    std::vector<PropertyData> Properties;
    std::map<std::string, double> RankUpCrystalRequirement;
    rules::Rarity CrystalsRarity = rules::Rarity::Common;

    bool HadAllStars() const { return Stars == Rarity + 1; }
    // "Item_Merlin_01_Helmet".
    std::string GetPictureName() const;
};

class ItemsManager
{
public:
    // Free rerolls per rerolled part.
    static constexpr double FreeRerollCost = 1;

    struct PropertyInstance
    {
        PropertyState State = PropertyState::Unknown;
        int ActivateCost = -1;
        rules::Rarity RerollRarityPivot = rules::Rarity::Common;
        double RerollRarityMultiplier = 0;
        double RerollPropertyMultiplier = 0;
    };

    struct ItemInstance
    {
        ItemInstance(ItemData definition, int level, int stars);

        ItemData Definition;
        double UpgradeCost = -1;
        double RankUpCost = -1;
        int RankUpGemCost = -1;
        std::vector<PropertyInstance> properties;

        int Level() const { return level_; }
        void setLevel(int level) { level_ = std::max(level, 1); }
        int Stars() const { return stars_; }
        void setStars(int stars) { stars_ = std::max(stars, 1); }
        PropertyInstance& GetProperty(int index) { return properties.at(static_cast<std::size_t>(index)); }

    private:
        int level_ = 1;
        int stars_ = 1;
    };

    ItemsManager(const std::string& tableText, rules::UnitDraw draw);

    // The one model of the game, made from the shipped table on first use and kept until the game
    // starts over.
    static ItemsManager& instance();
    static void reset();

    ItemsParametersData& ItemsData() { return data_; }
    const ItemsParametersData& ItemsData() const { return data_; }

    // The owned piece of a hero, or none.
    ItemInstance* find(const std::string& hero, ItemType type);

    void CalculateUpgradeCost(ItemInstance& item);
    void CalculateRankUpCost(ItemInstance& item);
    void CalculateIdentifyCost(ItemInstance& item, int slot);

    // Each action answers whether it happened; a short balance changes nothing.
    bool TryUpgradeItem(const std::string& hero, ItemType type);
    bool TryRankUpItem(const std::string& hero, ItemType type);
    bool TryRankUpItemGem(const std::string& hero, ItemType type);
    bool TryActivateItemPropertyGem(const std::string& hero, ItemType type, int slot);
    bool TryUnlockItem(const std::string& hero, ItemType type);
    bool TryRerollRuneGem(const std::string& hero, ItemType type, int slot, rules::RerollToggles config);
    bool TryRerollRuneFree(const std::string& hero, ItemType type, int slot, rules::RerollToggles config);

    bool AreCrystalRequirementsFulfilled(const std::string& hero, ItemType type) const;
    int CalculateRerollCost(const std::string& hero, ItemType type, int slot,
                            rules::RerollToggles config) const;
    static double CalculateRerollCostFree(rules::RerollToggles config);
    int GetUnlockItemCost(const std::string& hero, ItemType type) const;

    // The six records of a hero, by piece type.
    void FillHeroItems(std::map<ItemType, ItemDisplayData>& output, const std::string& hero);
    ItemDisplayData CreateDisplayData(const ItemInstance& item, const std::string& hero,
                                      const std::string& name, int unlockLevel) const;
    // A slot's text with its value, from a label key whose "{0}" is the value.
    std::string GetPropertyDescription(const ItemData& item, int level, int stars, int slot) const;

private:
    static std::string key(const std::string& hero);
    ItemInstance CreateItemInstance(const std::string& hero, ItemType type);
    void RankUpItem(ItemInstance& item);
    void RerollItem(const std::string& hero, ItemInstance& item, int slot, rules::RerollToggles config);

    ItemsParametersData data_;
    // Lower-cased hero name -> owned pieces.
    std::map<std::string, std::map<ItemType, ItemInstance>> heroItems_;
};
