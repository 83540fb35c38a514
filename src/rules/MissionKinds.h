#pragma once
// What the game and the server share about missions: the numbers a reward request carries for a
// mission's span and reward kind, and the reward rows of the mission table that stand for runes.

#include "Vocabulary.h"

#include <array>

namespace rules::mission {

// A mission's span, as the request's "Span".
enum Span
{
    Daily,
    Weekly,
    Monthly
};
inline constexpr int spanCount = 3;

// What a mission pays, as the request's "RewardType".
enum RewardType
{
    Gold,
    Mana,
    Dust,
    Relics,
    Gems,
    Runes
};
inline constexpr int rewardTypeCount = 6;

// The table's reward rows: five for each kind but runes, from the smallest to the largest, then one
// for each rune rarity from rare up. A rune reward's request names its row instead of a multiplier.
inline constexpr int rowsPerRewardType = 5;
inline constexpr int firstRuneRow = rowsPerRewardType * Runes;
inline constexpr std::array<Rarity, 4> runeRarities{Rarity::Rare, Rarity::Supreme, Rarity::Epic,
                                                    Rarity::Legendary};
inline constexpr int lastRewardRow = firstRuneRow + static_cast<int>(runeRarities.size()) - 1;

} // namespace rules::mission
