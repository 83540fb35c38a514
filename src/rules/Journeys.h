#pragma once
// What the game and the server share about journeys: the row layout of the journey table, the hero
// requirements, which journeys are short, and the gem price of a speed-up.

#include "TextTable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr int journeyCount = 3600;
inline constexpr int journeySlotCount = 5;
// A journey this short is over at its start, and one with this little time left is sped up free.
inline constexpr int shortJourneySeconds = 1800;
inline constexpr int freeSpeedUpSeconds = 1800;
inline constexpr int journeySeats = 3;

// One row of the journey table, cells in order.
struct JourneyRow
{
    int id = 0;
    double cost = 0;
    int seconds = 0;
    std::string affectedHero;
    int bonusCode = 0;
    std::string description;
    float parameter = 0;
    struct Reward
    {
        std::string type;
        std::string rarity;
        int amount = 0;
        float chance = 0;
    };
    std::array<Reward, 4> rewards;
    int starReq = 0;
    int seats = 1;
    std::vector<std::string> requirements;

    bool isShort() const { return seconds <= shortJourneySeconds; }
};

// Reads a row of the journey table; a short row, a number that is not one, an unknown requirement
// or a seat count outside 1 to 3 gives none.
std::optional<JourneyRow> readJourneyRow(const Row& row);

// The hero type ids a requirement text accepts; empty for a text that is none of the twelve.
const std::vector<int>& requirementHeroes(std::string_view requirement);
// Whether a party meets every requirement: each needs at least one of its heroes in the party.
bool meetsRequirements(const std::vector<std::string>& requirements, const std::vector<int>& party);

// The gems that finish a journey with `secondsLeft` to go at once; free in its last half hour.
int journeySpeedUpGems(int secondsLeft);

} // namespace rules
