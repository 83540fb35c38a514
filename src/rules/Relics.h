#pragma once
// Relic keys: a hero's name, "_" and the tier word of the hero's tier. An account holds a count for
// every key, zeros included, because the game drops relics whose key it was not sent.

#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr int heroTierCount = 3;

// Tier 0 "Bronze", 1 "Silver", 2 "Gold"; any other tier throws.
std::string_view relicTierWord(int tier);

std::string relicKey(std::string_view hero, int tier);

// All 33 keys: heroes in type-id order, each with its three tiers in order.
std::vector<std::string> allRelicKeys();

} // namespace rules
