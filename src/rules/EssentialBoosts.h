#pragma once
// What the two essentials give at a level. A level is reached by buying the card of the level
// below it, so a level's boost is that card's; level 1, where everyone starts, gives none.
// The Liberator's boost is the last seconds of an unlocking chest's countdown, which may be
// skipped for free; the Locksmith's is a share more chests among the loot.

#include <string>
#include <string_view>

namespace rules {

// The table key of the boost that a level of "liberator" or "locksmith" gives; empty at level 1.
std::string essentialBoostKey(std::string_view word, int level);

// Whether unlocking a chest at once costs nothing: it is counting down, and within the Liberator's
// free last seconds.
bool freeUnlock(bool started, int secondsLeft, int freeSeconds);

} // namespace rules
