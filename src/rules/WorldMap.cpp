/*
 * Reads the building table and works out what a building yields at a level. parse converts the
 * numeric cells up front, so bad text fails there and not in a later lookup. The lookups go
 * through find and turn its null into 0. buildingKind decides how a row is read: rate and storage
 * are an hourly rate and a time in seconds for a collectible, a duration and an amount for
 * timeToCollect.
 */
#include "WorldMap.h"

#include "Numbers.h"
#include "Pricing.h"
#include "TextTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace rules {

namespace {

constexpr std::array<std::string_view, buildingCount> resources{"gold", "mana", "gems", "relics", "crystals",
                                                                "dust", "mana", "gold", "portal"};
constexpr std::size_t cellsPerBuilding = 6;
constexpr double secondsPerHour = 3600;

double number(const Row& row, std::size_t cell)
{
    auto value = parseDouble(row[cell]);
    if (!value)
        throw std::runtime_error(fmt::format("world map level {}: \"{}\" is no number", row[0], row[cell]));
    return *value;
}

} // namespace

BuildingKind buildingKind(int id)
{
    // The order of the tests matters: 4 and 5 would otherwise pass as collectible. The last id and
    // those out of range fall through to portal, which yields nothing.
    if (id == 4 || id == 5) return BuildingKind::timeToCollect;
    if (id >= 1 && id < buildingCount) return BuildingKind::collectible;
    return BuildingKind::portal;
}

std::string_view buildingResource(int id)
{
    if (id < 1 || id > buildingCount) return "portal";
    return resources[static_cast<std::size_t>(id - 1)];
}

WorldMapTable WorldMapTable::parse(std::string_view text)
{
    WorldMapTable table;
    for (const Row& row : splitTable(text, ';')) {
        if (row.empty()) continue;
        if (row.size() < 1 + cellsPerBuilding * buildingCount)
            throw std::runtime_error(fmt::format("world map level {}: the row is short", row[0]));
        // A level is the row's position among the non-empty rows, which is how find looks it up;
        // cell 0 only names the row in errors.
        std::vector<BuildingLevel>& level = table.rows_.emplace_back();
        for (std::size_t b = 0; b < buildingCount; ++b) {
            // Building 2 (b = 1) starts at cell 7 and ends at cell 12.
            std::size_t first = 1 + cellsPerBuilding * b;
            level.push_back(BuildingLevel{number(row, first), number(row, first + 1),
                                          static_cast<int>(number(row, first + 2)), row[first + 3],
                                          number(row, first + 4), static_cast<int>(number(row, first + 5))});
        }
    }
    return table;
}

const BuildingLevel* WorldMapTable::find(int id, int level) const
{
    if (id < 1 || id > buildingCount || level < 1 || level > levels()) return nullptr;
    return &rows_[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(id - 1)];
}

double WorldMapTable::maximumGoods(int id, int level) const
{
    const BuildingLevel* row = find(id, level);
    if (!row) return 0;
    switch (buildingKind(id)) {
    case BuildingKind::collectible:
        // A rate of 7200 and a storage of 60 give 2 a second for 60 seconds, so 120 goods.
        return row->rate / secondsPerHour * row->storage;
    case BuildingKind::timeToCollect:
        return row->storage;
    case BuildingKind::portal:
        return 0;
    }
    return 0;
}

int WorldMapTable::timeToCollect(int id, int level) const
{
    const BuildingLevel* row = find(id, level);
    return row && buildingKind(id) == BuildingKind::timeToCollect ? static_cast<int>(row->rate) : 0;
}

double WorldMapTable::productionPerSecond(int id, int level) const
{
    const BuildingLevel* row = find(id, level);
    return row && buildingKind(id) == BuildingKind::collectible ? row->rate / secondsPerHour : 0;
}

double WorldMapTable::produced(int id, int level, double seconds) const
{
    seconds = std::max(0.0, seconds);
    switch (buildingKind(id)) {
    case BuildingKind::collectible:
        // With that row, 30 seconds give 60 goods and 100 seconds stop at 120.
        return std::min(maximumGoods(id, level), productionPerSecond(id, level) * seconds);
    case BuildingKind::timeToCollect:
        // Here the result is elapsed seconds, capped at the full duration, not an amount of goods.
        return std::min<double>(timeToCollect(id, level), seconds);
    case BuildingKind::portal:
        return 0;
    }
    return 0;
}

double buildingSpeedUpGems(int secondsLeft)
{
    // The price never drops below one gem, however little time is left.
    return std::max(1.0, Util::GetSpeedUpPrice(secondsLeft, 0));
}

} // namespace rules
