/*
 * Builds relic keys from hero name and tier word, and lists them by running through the tiers
 * inside each hero of heroNames().
 */
#include "Relics.h"

#include "HeroKinds.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace rules {

std::string_view relicTierWord(int tier)
{
    static constexpr std::array<std::string_view, heroTierCount> words = {"Bronze", "Silver", "Gold"};
    // Checked before the cast, which would turn a negative tier into a huge index.
    if (tier < 0 || tier >= heroTierCount) throw std::out_of_range(fmt::format("no relic tier {}", tier));
    return words[static_cast<std::size_t>(tier)];
}

std::string relicKey(std::string_view hero, int tier)
{
    return fmt::format("{}_{}", hero, relicTierWord(tier));
}

std::vector<std::string> allRelicKeys()
{
    std::vector<std::string> keys;
    for (std::string_view hero : heroNames())
        for (int tier = 0; tier < heroTierCount; ++tier)
            keys.push_back(relicKey(hero, tier));
    return keys;
}

} // namespace rules
