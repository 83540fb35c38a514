#pragma once
// What the end of an eclipse brings, read whole from the service's answer before any of it is
// applied: the rewards to claim, the perk points every hero gets, the time until the next eclipse
// and the runes whose price and level the eclipse set back.

#include "OfflineBonusesData.h"

#include <optional>
#include <string>
#include <vector>

struct EclipseRewardData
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
