#pragma once
// The player's runes as the game holds them: the inventory of runes no hero wears and six slots per
// hero, each rune with a local id, the service's id, its definition and its progress. It builds the
// display records the rune screens draw, applies the service's answers of upgrades and rank-ups,
// identifies properties and rerolls them, and gives worn runes their effect on heroes.

#include "OfflineBonusesData.h"
#include "RuneParameters.h"
#include "ServiceClient.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class PropertyState
{
    Unknown = 0,
    IdentifyFree = 1,
    IdentifyGems = 2,
    Enabled = 3
};

// What the screens show of one rune.
struct RuneDisplayData
{
    struct PropertyData
    {
        int Rarity = 0;
        int Index = 0;
        int FreeIdentifyLevel = 0;
        double IdentifyCost = 0;
        std::string Description;
        PropertyState State = PropertyState::Unknown;
    };

    std::string Id;
    const rules::RuneDefinition* Data = nullptr;
    double UpgradeCost = 0;
    double RankUpCost = 0;
    bool CanRankUp = false;
    bool IsMaxed = false;
    int SlotType = 0;
    int Rarity = 0;
    int Level = 0;
    int StarsCount = 0;
    bool IsEquipped = false;
    std::vector<PropertyData> Properties;

    std::string Family() const { return Data && Data->family ? Data->family->titleName() : std::string(); }
    bool empty() const { return Id.empty(); }
};

class RunesManager
{
public:
    static constexpr double FreeRerollCost = 1.0;
    static constexpr int RunesTypes = 6;

    struct PropertyInstance
    {
        PropertyState State = PropertyState::Unknown;
        double IdentifyCost = 0;
        rules::Rarity RerollRarityPivot = rules::Rarity::Common;
        double RerollRarityMultiplier = 0;
        double RerollPropertyMultiplier = 0;
    };

    struct RuneInstance
    {
        std::string Id;
        std::string uuid;
        rules::RuneDefinition Definition;
        int SlotType = 1;
        double UpgradeMultiplier = 0;
        double UpgradeCost = -1;
        double RankUpCost = -1;
        std::vector<PropertyInstance> properties;

        int Level() const { return level_; }
        void setLevel(int level) { level_ = std::max(level, 1); }
        int Stars() const { return stars_; }
        void setStars(int stars) { stars_ = std::max(stars, 1); }

    private:
        int level_ = 1;
        int stars_ = 1;
    };
    using Rune = std::shared_ptr<RuneInstance>;

    explicit RunesManager(const std::string& tableText);

    // The one model of the game; made from the shipped table on first use, ended with the scene.
    static RunesManager& instance();
    static bool exists();
    static void reset();

    const rules::RuneParameters& RunesData() const { return data_; }
    const std::vector<Rune>& inventory() const { return inventory_; }

    // The account's "Runes" record ({"Inventory", "Equipped"}); an absent record is an empty
    // inventory. A record that does not match the table is logged and left out.
    void InitInventory(const std::optional<platform::Record>& runes);
    void AddRune(const OfflineBonusesData::Rune& record);
    void AddAndEquipRune(const OfflineBonusesData::Rune& record);
    void EquipRune(const std::string& hero, const std::string& runeId, int slot);
    void UnequipRune(const std::string& hero, const std::string& runeId, int slot);

    Rune GetRuneBy(const std::string& id) const;
    // The rune as the service names it: the one `hero` wears in `slot` when a hero is named, else
    // the inventory's rune of that service id.
    Rune GetServiceRune(const std::string& uuid, const std::optional<std::string>& hero, int slot) const;
    // Every rune held, worn ones included.
    std::vector<Rune> AllRunes() const;
    // Whether the account's runes are in the game yet: they arrive with the rune lesson.
    static bool RunesLoaded();
    // The hero wearing a rune, or empty.
    std::string WearerOf(const std::string& id) const;
    RuneDisplayData CreateDisplayData(const std::string& id) const;
    RuneDisplayData CreateDisplayData(const RuneInstance& rune) const;
    void FillInventory(std::vector<RuneDisplayData>& output, int slotType);
    void FillHeroRunes(std::vector<RuneDisplayData>& output, const std::string& hero) const;
    // The sum of rarity+1 over a hero's worn runes.
    int RunePower(const std::string& hero) const;

    // The answers of the service, applied to the rune they were asked for.
    void TryUpgradeRune(RuneInstance& rune, RuneDisplayData& newRune, bool success);
    void TryRankUpRune(RuneInstance& rune, RuneDisplayData& newRune, const OfflineBonusesData::Rune& answer,
                       double price);
    void TryIdentifyRunePropertyGem(const std::string& id, int propertyIndex, RuneDisplayData& newRune);
    bool TryIdentifyRunePropertyFree(const std::string& id, int propertyIndex, RuneDisplayData& newRune);

    // Rerolls: gems or free points; applied here, stored through the service by the caller.
    std::int64_t CalculateRerollCost(const std::string& runeId,
                                     const std::vector<rules::RerollToggles>& config) const;
    static double CalculateRerollCostFree(const std::vector<rules::RerollToggles>& config);
    void RerollRune(RuneInstance& rune, const std::vector<rules::RerollToggles>& config);
    // The properties as the service stores them after a reroll.
    platform::Record RerolledProperties(const RuneInstance& rune) const;

    // Gives every hero on the field the effects of the runes it wears, again; each effect is set
    // from the worn runes alone, so it never lags behind an upgrade, a swap or an evolution.
    void RefreshEffects(const std::string& hero) const;
    void RemoveRuneBuffs(const std::string& hero) const;
    // The effect of Ares's second property: the highest-slot worn rune that has it counts.
    std::optional<double> AresValue(const std::string& hero) const;

    static constexpr const char* aresKey = "rune.ares.property2";

    // The runes as the service's view lists them, by the service's id: wearer, slot, level, stars,
    // rarity, gold price of the next upgrade and each property with whether it is known.
    platform::Record stateView() const;

private:
    Rune makeInstance(const OfflineBonusesData::Rune& record, bool withRankUpCost);
    std::string GetNextId() const;
    std::array<Rune, RunesTypes>& slotsOf(const std::string& hero) { return herosRunes_[hero]; }

    rules::RuneParameters data_;
    rules::UnitDraw draw_;
    std::vector<Rune> inventory_;
    std::map<std::string, std::array<Rune, RunesTypes>> herosRunes_;
};
