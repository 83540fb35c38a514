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
    // While the run has the service fail on purpose, the game's error lines about requests that the
    // failing service refused ("Refused") or that could not go out ("Not connected") are what it
    // should say. Any other error line, a refusal by one of the server's rules among them, still
    // fails the run, and so do exceptions and QML warnings.
    void excuseServiceErrors(bool excused) { serviceErrorsExcused_ = excused; }
    static bool fromFailingService(const engine::LogEntry& entry);
    bool serviceErrorsExcused() const { return serviceErrorsExcused_; }

private:
    std::optional<std::string> failure_;
    bool serviceErrorsExcused_ = false;
};
