/*
 * Reads an essential's boost from the server tables: the public methods cap the level at the last
 * card, and boost builds the key and looks it up.
 */
#include "EssentialRules.h"

#include "ServerTables.h"

#include "EssentialBoosts.h"

#include <algorithm>

namespace server {

namespace {

// Past the last card the last card's boost holds.
constexpr int topLiberatorLevel = 7;
constexpr int topLocksmithLevel = 12;

} // namespace

double EssentialRules::boost(std::string_view word, int level) const
{
    const std::string key = rules::essentialBoostKey(word, level);
    // Without a key there is nothing to look up, and the boost is 0.
    if (key.empty()) return 0;
    // A negative table value counts as no boost.
    return std::max(0.0, tables_.number(key));
}

int EssentialRules::liberatorFreeSeconds(int liberatorLevel) const
{
    // Level 9 is read as level 7; the cast drops part seconds.
    return static_cast<int>(boost("liberator", std::min(liberatorLevel, topLiberatorLevel)));
}

double EssentialRules::locksmithDropBonus(int locksmithLevel) const
{
    return boost("locksmith", std::min(locksmithLevel, topLocksmithLevel));
}

} // namespace server
