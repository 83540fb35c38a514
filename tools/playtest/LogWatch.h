#pragma once
// Watches the game's log while playtest plays: an error, an exception or a QML warning is a
// failure of the run. The log's hook cannot stop the game, so the failure waits here until the
// player checks after its step.

#include "Log.h"

#include <optional>
#include <string>

class LogWatch
{
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // The first failure since the last call, if any.
    std::optional<std::string> takeFailure();

    static bool isFailure(const engine::LogEntry& entry);

private:
    std::optional<std::string> failure_;
};
