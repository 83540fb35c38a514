#pragma once
// The two picture catalogues that every screen showing a reward looks in: the loot catalogue (an
// item name to its picture and texts) and the chest catalogue (a chest rarity to its picture).
// Their records are the tables "config/PossibleBonusItems" and "config/ChestWindowItems".

#include <string>
#include <string_view>
#include <vector>

struct PossibleBonusItemSettings
{
    std::string name;
    // The picture, a path under the art folder.
    std::string sprite;
    // The picture template the reward copies.
    std::string imagePrefab;
    std::string description;
    std::string subtitle;
};

struct ChestWindowItemSettings
{
    std::string name;
    std::string imagePrefab;
    std::string backgroundImage;
};

class PossibleBonusItems
{
public:
    std::vector<PossibleBonusItemSettings> itemSettings;

    // The game's one catalogue, read from its table on first use.
    static const PossibleBonusItems& shared();
    // The first record whose name equals `name`, both lower-cased; none (and a log line) otherwise.
    const PossibleBonusItemSettings* GetItemSettings(std::string_view name) const;
};

class ChestWindowItems
{
public:
    std::vector<ChestWindowItemSettings> itemSettings;

    static const ChestWindowItems& shared();
    // The first record whose name equals `name` without regard to case; none (and an error) otherwise.
    const ChestWindowItemSettings* GetItemSettings(std::string_view name) const;
};
