/*
 * Turns text rows into checked journeys, tests a party against their requirements and prices a
 * speed-up. readJourneyRow gives a row only when all its numbers parse and requirementHeroes knows
 * each of its requirement texts. meetsRequirements later looks the same texts up in the same
 * table, so a journey that was read has no requirement that is impossible to meet.
 */
#include "Journeys.h"

#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rules {

namespace {

// Cells 0 to 6 describe the journey, 7 to 20 the rewards, 21 the stars and 22 the seats;
// requirements fill the rest.
constexpr std::size_t firstRequirementCell = 23;
constexpr std::size_t maxRequirements = 4;

// The transparent std::less<> lets find take a string_view without building a string.
const std::map<std::string, std::vector<int>, std::less<>>& requirementTable()
{
    static const std::map<std::string, std::vector<int>, std::less<>> table{
        {"Merlin", {0}},
        {"Arthur or Atlas", {1, 2}},
        {"Balrog or Borgia", {3, 7}},
        {"Celeste or Circe", {6, 8}},
        {"Drogo or Danzo", {4, 5}},
        {"Elaine or Edith", {9, 10}},
        {"Melee attack", {1, 2, 3, 4, 5}},
        {"Ranged attack", {6, 7, 8, 9, 10}},
        {"Magic or mixed damage", {1, 7, 8, 5, 10}},
        {"Physical damage", {2, 3, 6, 4, 9}},
        {"Does percent of max life damage", {8, 4, 5, 10}},
        {"Does not do percent of max life damage", {1, 2, 3, 6, 7, 9}},
    };
    return table;
}

} // namespace

std::optional<JourneyRow> readJourneyRow(const Row& row)
{
    // Passes rows of 24 to 27 cells, so at least one requirement is needed. The fixed indexes
    // below rely on this check.
    if (row.size() <= firstRequirementCell || row.size() > firstRequirementCell + maxRequirements)
        return std::nullopt;
    JourneyRow j;
    auto id = parseInt(row[0]);
    auto cost = parseDouble(row[1]);
    auto seconds = parseInt(row[2]);
    auto code = parseInt(row[4]);
    auto parameter = parseFloat(row[6]);
    auto stars = parseInt(row[21]);
    auto seats = parseInt(row[22]);
    if (!id || !cost || !seconds || !code || !parameter || !stars || !seats) return std::nullopt;
    if (*seats < 1 || *seats > journeySeats || *seconds < 0) return std::nullopt;
    j.id = *id;
    j.cost = *cost;
    j.seconds = *seconds;
    j.affectedHero = row[3];
    j.bonusCode = *code;
    j.description = row[5];
    j.parameter = *parameter;
    j.starReq = *stars;
    j.seats = *seats;
    // Rewards 1 and 2 have a rarity; 3 and 4 have none.
    std::size_t cell = 7;
    // The first two rewards take four cells each and the last two three, 14 in all, which ends at
    // cell 20.
    for (std::size_t i = 0; i < j.rewards.size(); ++i) {
        JourneyRow::Reward& reward = j.rewards[i];
        reward.type = row[cell++];
        if (i < 2) reward.rarity = row[cell++];
        auto amount = parseInt(row[cell++]);
        auto chance = parseFloat(row[cell++]);
        if (!amount || !chance) return std::nullopt;
        reward.amount = *amount;
        reward.chance = *chance;
    }
    for (std::size_t i = firstRequirementCell; i < row.size(); ++i) {
        if (requirementHeroes(row[i]).empty()) return std::nullopt;
        j.requirements.push_back(row[i]);
    }
    return j;
}

const std::vector<int>& requirementHeroes(std::string_view requirement)
{
    // Static, because an unknown text returns a reference to it.
    static const std::vector<int> none;
    auto it = requirementTable().find(requirement);
    return it == requirementTable().end() ? none : it->second;
}

bool meetsRequirements(const std::vector<std::string>& requirements, const std::vector<int>& party)
{
    // One hero may meet several requirements: type 1 alone covers both "Melee attack" and "Magic
    // or mixed damage". An empty list is met by any party, an unknown text by none.
    return std::ranges::all_of(requirements, [&](const std::string& requirement) {
        return std::ranges::any_of(requirementHeroes(requirement),
                                   [&](int hero) { return std::ranges::find(party, hero) != party.end(); });
    });
}

int journeySpeedUpGems(int secondsLeft)
{
    if (secondsLeft <= freeSpeedUpSeconds) return 0;
    // Single precision throughout, then halves to even, as the game has always priced it.
    float power = std::pow(static_cast<float>(secondsLeft), 0.912f);
    // 3600 s gives a power of about 1751, so 7.005 - 1 rounds to 6 gems. Just past the free limit,
    // 1801 s already costs 3.
    float price = power * 0.004f - 1.0f;
    return static_cast<int>(std::nearbyint(price));
}

} // namespace rules
