#pragma once
// The perk model: the points each owned hero holds in each node of its tree, the display records of
// the perks screen, and the stat modifiers the points lay on the party, on enemies (those on the
// field and, through the battle's debuff table, those yet to come) and on the drop multipliers.
// Only Merlin's first seven nodes and Arthur's first node have effects. The server holds the
// authoritative points; this copy follows each confirmed rank-up and reset.
//
// Every modifier it lays lives as long as the model: a new game scene makes a new model, and the
// old one takes its modifiers with it, so restarts never stack them.

#include "PerksParametersParser.h"
#include "Property.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PerkDisplayData
{
    bool IsLeft = true;
    bool IsLocked = false;
    bool IsLockedByOppositePerk = false;
    int UnlockLevel = 0;
    const PerkConfigurationData* Definition = nullptr;
    int InvestedPerkPoints = 0;
    int MaxPerkPoints = 20;
    // The next point's mana price, before the hero's mana coefficient.
    double ManaCost = 0;
    // What resetting the node from this side costs: the price of the opposite side's points.
    double ResetCost = 0;
    // The next point's gem price; the perks screen puts the service's exchange price here.
    int GemCost = 0;

    bool IsActive() const { return InvestedPerkPoints > 0; }
    bool IsRankUpCompleted() const { return InvestedPerkPoints >= MaxPerkPoints; }
};

struct PerkPairDisplayData
{
    PerkDisplayData LeftPerk;
    PerkDisplayData RightPerk;
};

class PerksManager
{
public:
    static constexpr int MaxPerkPoints = 20;
    // Saved progress is read for this many nodes of each hero.
    static constexpr int StoredNodes = 10;
    // A mana amount is priced in gems only up to this many times all the mana ever collected.
    static constexpr double ExchangeLimit = 6;
    // The speed perks take these shares of their figure: of the attack rate, and of the cooldown.
    static constexpr float RateShare = 0.1f;
    static constexpr float CooldownShare = 0.9f;

    explicit PerksManager(std::string_view perksTable);
    ~PerksManager();
    PerksManager(const PerksManager&) = delete;
    PerksManager& operator=(const PerksManager&) = delete;

    std::map<std::string, CharacterPerksData> PerksData;

    // Every hero of the account's records, then every effect.
    void ParsePerks();
    // One hero's points from a "PerkLevels" list of {"Left", "Right"}; nothing is applied.
    void ParsePerks(const std::string& hero, const nlohmann::ordered_json& perkLevels);
    // Lays every perk of every hero with points, replacing what was laid before.
    void InitModifiers();
    // A hero leaving the field: its effects end and its points are forgotten.
    void ResetAndRemovePerkBuffs(const std::string& hero);

    std::vector<PerkPairDisplayData> GetPerksToDisplay(const std::string& heroName, bool getRealPrice,
                                                       bool unlockedOnly);
    PerkPairDisplayData CreatePerkPairDisplayData(const CharacterPerksData::PerkPairData& perksData,
                                                  int currentLevel, int leftPerkPoints, int rightPerkPoints,
                                                  bool getRealPrice) const;
    void GetPerksPairProgress(const std::string& heroName, int index, int& leftPerk, int& rightPerk);
    void RankUpPerk(const std::string& heroName, int perkIndex, bool isLeft);
    void ResetPerks(const std::string& heroName, int perkIndex);

    // Lays (or with reset, takes away) the effect of one side (0 left, 1 right) of a node.
    void ApplyModifier(const std::string& hero, int node, int perk, float value, bool reset);
    // The service's gem price of a mana amount; 0 when it is beyond the exchange limit or the
    // request fails.
    static void GetRealPrice(double manaPrice, std::function<void(double)> callback);

private:
    void ApplyMerlinModifier(int node, int perk, float value, bool reset);
    void ApplyArthurModifier(int node, int perk, float value, bool reset);
    void removeEverywhere(const std::string& key);

    std::map<std::string, std::vector<std::pair<float, float>>, std::less<>> _playerPerksProgress;
    std::map<std::string, Property::Mod, std::less<>> _activeModifiers;
};
