/*
 * Builds a boost's table key from the level below, and tests whether a countdown is in its free
 * window.
 */
#include "EssentialBoosts.h"

#include <fmt/format.h>

namespace rules {

std::string essentialBoostKey(std::string_view word, int level)
{
    // Level 3 of "liberator" gives "shop.chests.essentials.liberator2.boost".
    if (level <= 1) return {};
    return fmt::format("shop.chests.essentials.{}{}.boost", word, level - 1);
}

bool freeUnlock(bool started, int secondsLeft, int freeSeconds)
{
    return started && secondsLeft > 0 && secondsLeft <= freeSeconds;
}

} // namespace rules
