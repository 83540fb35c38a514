#pragma once
// The perk trees of every hero, from the perks table: one column per hero, one row per key, empty
// cells kept. Each node of a tree is a pair of perks, left and right, of which a hero may take one.

#include "PerkPrices.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PerkConfigurationData
{
    enum class ProgressionType
    {
        Linear = 0,
        Exponential = 1
    };

    PerkConfigurationData(double cost1, double cost5, double cost10) : tiers{cost1, cost5, cost10} {}

    int UnlockLevel = 0;
    // A label key; its text holds {0} for the value and "<color=#>" where the value's colour opens.
    std::string Description;
    std::string Icon;
    bool IsPercentage = false;
    ProgressionType Progression = ProgressionType::Linear;
    double StartValue = 0;
    double StepValue = 0;
    double PriceBase = 0;
    double PriceExponential = 1;

    // Levels are counts of points; the next point's prices are asked for with the points plus one.
    double CalculateValue(int level) const;
    std::string GetValueText(int level) const;
    double CalculateManaPrice(int level) const;
    int CalculateGemPrice(int level) const;

private:
    rules::PerkGemTiers tiers;
};

struct CharacterPerksData
{
    struct PerkPairData
    {
        PerkConfigurationData LeftPerk;
        PerkConfigurationData RightPerk;
    };

    std::string Name;
    std::vector<PerkPairData> Perks;
};

class PerksParametersParser
{
public:
    static constexpr char Separator = ';';

    // Malformed numbers are logged and read as 1; a table of the wrong shape throws.
    static std::map<std::string, CharacterPerksData> Parse(std::string_view text);
};
