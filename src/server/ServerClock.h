#pragma once
// The server's view of the wall clock. It never runs earlier than a time the account has already
// acted on, so a clock that is set back yields no negative time and pays nothing twice.

#include <algorithm>
#include <cstdint>
#include <functional>

namespace server {

class ServerClock
{
public:
    // Milliseconds since the Unix epoch, from the game's injected wall clock.
    using WallClock = std::function<std::int64_t()>;

    explicit ServerClock(WallClock wall) : wall_(std::move(wall)) {}

    // The time to act on, given the latest time the account has seen.
    std::int64_t now(std::int64_t latestSeen) const { return std::max(wall_(), latestSeen); }

    static std::int64_t elapsed(std::int64_t from, std::int64_t to)
    {
        return std::max<std::int64_t>(0, to - from);
    }

private:
    WallClock wall_;
};

} // namespace server
