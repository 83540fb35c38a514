#pragma once
// The daily, weekly and monthly missions offered to the player, as the mission table lists them:
// a header, 22 goal rows (the row's place is the mission id), a second header, then 29 reward rows
// (five each for gold, mana, dust, relics and gems, four for the rune rarities).

#include "MissionKinds.h"
#include "TextTable.h"

#include <string>
#include <vector>

class Missions
{
public:
    static constexpr int definitionCount = 22;
    static constexpr int rewardCount = 29;
    static constexpr int rowsPerRewardType = rules::mission::rowsPerRewardType;
    static constexpr int runeRewardType = rules::mission::Runes;

    struct Definition
    {
        std::string desc;
        float minDaily = 0, maxDaily = 0, roundDaily = 0;
        float minWeekly = 0, maxWeekly = 0, roundWeekly = 0;
        float minMonthly = 0, maxMonthly = 0, roundMonthly = 0;

        // Minimum, maximum and rounding step of a span (0 daily, 1 weekly, 2 monthly).
        float min(int span) const;
        float max(int span) const;
        float step(int span) const;
    };
    struct Reward
    {
        std::string desc;
        float dailyChance = 0, weeklyChance = 0, monthlyChance = 0;
        float mult = 0;
        float chance(int span) const;
    };

    std::vector<Definition> defs;
    std::vector<Reward> reward;

    // The five weights a mission of `span` picks its reward row of `rewardType` by; the runes'
    // fifth weight is 0, for they have four rows.
    std::vector<float> GetRewardWeights(int rewardType, int span) const;

    // Reads the mission table into the configuration. A short table, a short row or a cell that is
    // no number throws ConfigError and keeps the table read before.
    static void parse();
    static Missions read(const std::vector<rules::Row>& rows);
    // The table of the last parse; throws before the first.
    static const Missions& loaded();
};
