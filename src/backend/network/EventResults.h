#pragma once
// What the event operations hand their callers once an answer is decoded: the shop and the
// eclipse's possible and final rewards. Records that the game keeps whole (a
// chest slot, a building) travel as the service wrote them.

// TODO(feature): the shop record and the eclipse reward record of the shop and the eclipse take
// these over once they are built.

#include "OfflineBonusesData.h"
#include "ServiceClient.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A mission's reward as granted: the item, and the record it came in, which a rune is kept as until
// its merge gives it an id.
struct MissionRewardAnswer
{
    OfflineBonusesData::Item item;
    platform::Record record;
};

struct ShopAnswer
{
    struct Bundle
    {
        // Picture names as the art is named ("Arthur_02", "dark_forest").
        std::string heroPicture;
        std::string background;
        std::vector<OfflineBonusesData::Item> rewards;
    };

    // The "Shop" record as the service wrote it.
    platform::Record shop;
    // Seconds until the chest cards change; 0 without chest cards.
    int timeLeft = 0;
    // The loot behind each drop card, by position.
    std::vector<OfflineBonusesData::Item> dropLoot;
    std::vector<Bundle> bundles;
};

// What the service granted for a completed store purchase: the gems of a pack or of the monthly
// card. A purchase already granted before comes back with no rewards.
struct IAPResponse
{
    struct IAPReward
    {
        std::shared_ptr<OfflineBonusesData::Gems> Gems;
    };
    std::string Name;
    std::vector<IAPReward> Rewards;
    // False for a purchase the service had granted before: it is only completed.
    bool credited = true;
};

struct DropRange
{
    double min = 0;
    double max = 0;
};
using PossibleRewards = std::vector<std::pair<std::string, DropRange>>;

struct EclipseReward
{
    // A rune whose price and level the eclipse reset: equipped (hero and slot) or in the inventory
    // (id).
    struct RuneUpdate
    {
        std::string id;
        std::optional<std::string> hero;
        int slot = 0;
        int level = 1;
        double upgradeCost = 0;
    };

    int perksToEachHero = 0;
    std::vector<OfflineBonusesData::Item> rewards;
    int untilNextEclipse = 0;
    std::vector<RuneUpdate> runes;
};
