#pragma once
// What the event operations hand their callers once an answer is decoded: a store purchase's grant
// and the eclipse's possible rewards. The shop and the eclipse's end come as their own records
// (ShopData, EclipseRewardData).
// Records that the game keeps whole (a chest slot, a building) travel as the service wrote them.

#include "EclipseRewardData.h"
#include "OfflineBonusesData.h"
#include "ServiceClient.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A tutorial reward step paid: the account's new gem total, and the step's reward where the service
// names it.
struct TutorialGemsAnswer
{
    int total = 0;
    std::optional<int> reward;
};

// A mission's reward as granted: the item, and the record it came in, which a rune is kept as until
// its merge gives it an id.
struct MissionRewardAnswer
{
    OfflineBonusesData::Item item;
    platform::Record record;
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
