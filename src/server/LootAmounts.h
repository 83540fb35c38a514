#pragma once
// A loot item's amount as the wire carries it, and the counts that rewards raise, as every family of
// the server's loot writes them.

#include "Record.h"

#include "WireNumbers.h"

#include <algorithm>
#include <limits>

namespace server {

// An item's {"Amount": "12"}, in the wire's number form.
inline Record amount(double value)
{
    return Record{{"Amount", rules::numberText(value)}};
}

// A count kept as an int, raised by a reward: never past its limit, never below nothing.
inline int addSaturated(int balance, long long amount, int limit = std::numeric_limits<int>::max())
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(balance) + amount, 0, limit));
}

} // namespace server
