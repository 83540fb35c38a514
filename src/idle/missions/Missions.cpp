/*
 * Builds the mission table from text rows and looks up its figures by span. parse() has to run
 * before loaded(); it fetches the rows, has read() check and convert them, and stores the result
 * in one process-wide slot. Rows are found by position alone, so the order of rows and cells in
 * the table is part of the format. Errors name the row counted from 1, while the code's indexes
 * count from 0.
 */
#include "Missions.h"

#include "Config.h"
#include "Numbers.h"
#include "TextResources.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace {

constexpr const char* missionsPath = "config/missions";
constexpr char tableSeparator = ';';
constexpr std::size_t firstDefinitionRow = 1;
// 1 + 22 + 1 = 24: index 23 is the second header. With 29 rewards the last row read is 52, so the
// table needs at least 53 rows.
constexpr std::size_t firstRewardRow = firstDefinitionRow + Missions::definitionCount + 1;
// The description, then minimum, maximum and step for each of three spans: 1 + 3 * 3.
constexpr std::size_t definitionCells = 10;
constexpr std::size_t rewardCells = 5;

// The result refers into `rows` and lives no longer than it does. Extra cells in a row are
// accepted and ignored.
const rules::Row& rowAt(const std::vector<rules::Row>& rows, std::size_t index, std::size_t cells)
{
    if (index >= rows.size())
        throw ConfigError(fmt::format("{} ends before row {}", missionsPath, index + 1));
    const rules::Row& row = rows[index];
    if (row.size() < cells)
        throw ConfigError(
            fmt::format("{}: row {} has {} cells, not {}", missionsPath, index + 1, row.size(), cells));
    return row;
}

float cellNumber(const rules::Row& row, std::size_t cell, std::size_t index)
{
    auto value = rules::parseFloat(row[cell]);
    if (!value)
        throw ConfigError(
            fmt::format("{}: \"{}\" in row {} is not a number", missionsPath, row[cell], index + 1));
    return *value;
}

// Empty until the first successful parse; loaded() tells the two cases apart by that.
std::optional<Missions>& current()
{
    static std::optional<Missions> table;
    return table;
}

template <class T>
T bySpan(int span, T daily, T weekly, T monthly)
{
    switch (span) {
    case 0:
        return daily;
    case 1:
        return weekly;
    case 2:
        return monthly;
    }
    throw std::out_of_range(fmt::format("There is no mission span {}", span));
}

} // namespace

float Missions::Definition::min(int span) const
{
    return bySpan(span, minDaily, minWeekly, minMonthly);
}

float Missions::Definition::max(int span) const
{
    return bySpan(span, maxDaily, maxWeekly, maxMonthly);
}

float Missions::Definition::step(int span) const
{
    return bySpan(span, roundDaily, roundWeekly, roundMonthly);
}

float Missions::Reward::chance(int span) const
{
    return bySpan(span, dailyChance, weeklyChance, monthlyChance);
}

// Each type owns a block of five rows, so type 2 reads rows 10 to 14. The block starting at row 25
// would end at 29, past the last row 28, so its fifth weight keeps the initial 0. The list has
// five entries either way.
std::vector<float> Missions::GetRewardWeights(int rewardType, int span) const
{
    std::vector<float> weights(rowsPerRewardType, 0.0f);
    for (int i = 0; i < rowsPerRewardType; ++i) {
        std::size_t row = static_cast<std::size_t>(rowsPerRewardType * rewardType + i);
        if (row < reward.size()) weights[static_cast<std::size_t>(i)] = reward[row].chance(span);
    }
    return weights;
}

Missions Missions::read(const std::vector<rules::Row>& rows)
{
    Missions table;
    for (int id = 0; id < definitionCount; ++id) {
        std::size_t index = firstDefinitionRow + static_cast<std::size_t>(id);
        const rules::Row& row = rowAt(rows, index, definitionCells);
        Definition def;
        def.desc = row[0];
        // The order here is the column order of the table; cell 0 is the description, hence the i
        // + 1 below.
        float* fields[] = {&def.minDaily,   &def.maxDaily,   &def.roundDaily,
                           &def.minWeekly,  &def.maxWeekly,  &def.roundWeekly,
                           &def.minMonthly, &def.maxMonthly, &def.roundMonthly};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = cellNumber(row, i + 1, index);
        table.defs.push_back(std::move(def));
    }
    for (int id = 0; id < rewardCount; ++id) {
        std::size_t index = firstRewardRow + static_cast<std::size_t>(id);
        const rules::Row& row = rowAt(rows, index, rewardCells);
        // Filled by position: changing the order of Reward's members would silently swap chances
        // and multiplier.
        table.reward.push_back(Reward{row[0], cellNumber(row, 1, index), cellNumber(row, 2, index),
                                      cellNumber(row, 3, index), cellNumber(row, 4, index)});
    }
    return table;
}

void Missions::parse()
{
    // read() finishes before the assignment, so a throw leaves the earlier table untouched. A
    // successful second parse replaces the rows, so pointers to single rows must not be kept
    // across it.
    current() = read(Config::readFile(missionsPath, tableSeparator));
}

const Missions& Missions::loaded()
{
    if (!current()) throw std::logic_error("The missions are read before the configuration is set up");
    return *current();
}
