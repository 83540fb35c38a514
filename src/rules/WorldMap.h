#pragma once
// What the game and the server share about the world map's buildings: which resource each of the
// nine makes and how, the building table by level, and the slack that both sides allow for the
// clock drift between them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr int buildingCount = 9;
inline constexpr int maxBuildingLevel = 300;
// A collection may ask this much more than the server has counted, an upgrade end come this much
// earlier: the two clocks drift apart by a few seconds.
inline constexpr int buildingClockSlackSeconds = 30;

enum class BuildingKind
{
    collectible = 0,
    timeToCollect = 1,
    portal = 2
};

// By building id 1 to 9; other ids read as the portal, which makes nothing.
BuildingKind buildingKind(int id);
// "gold", "mana", "gems", "relics", "crystals", "dust" or "portal".
std::string_view buildingResource(int id);

// One building at one level: six cells of the level's row.
struct BuildingLevel
{
    // Collectible: production per hour. Timed: seconds per cycle.
    double rate = 0;
    // Collectible: the store, in seconds of production. Timed: the amount paid per cycle.
    double storage = 0;
    int unlockStage = 0;
    std::string currency;
    double price = 0;
    int upgradeSeconds = 0;
};

class WorldMapTable
{
public:
    // Rows split on ';', key first; a row that is short or holds a cell that is not a number where
    // one is asked for throws std::runtime_error.
    static WorldMapTable parse(std::string_view text);

    // None for a level the table does not hold (0, or one past the last).
    const BuildingLevel* find(int id, int level) const;
    int levels() const { return static_cast<int>(rows_.size()); }

    // What a building at `level` holds when full: the timed ones their amount per cycle.
    double maximumGoods(int id, int level) const;
    // Seconds of a timed building's cycle; 0 for the others and level 0.
    int timeToCollect(int id, int level) const;
    // Production per second, uncoefficiented; 0 for the timed ones and level 0.
    double productionPerSecond(int id, int level) const;
    // What `seconds` of work brings: a collectible's store, capped; a timed building's counted
    // seconds, capped at its cycle.
    double produced(int id, int level, double seconds) const;

private:
    // rows_[level - 1][id - 1]
    std::vector<std::vector<BuildingLevel>> rows_;
};

// The gems that finish a running upgrade with `secondsLeft` to go: never below 1.
double buildingSpeedUpGems(int secondsLeft);

} // namespace rules
