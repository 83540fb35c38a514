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
    // While the run has the service fail on purpose, the game's error lines about failed requests are
    // what it should say; exceptions and QML warnings still fail the run.
    void excuseServiceErrors(bool excused) { serviceErrorsExcused_ = excused; }
    bool serviceErrorsExcused() const { return serviceErrorsExcused_; }

private:
    std::optional<std::string> failure_;
    bool serviceErrorsExcused_ = false;
};
