#pragma once
// The one log of the game. Every caught failure ends up here, and one hook watches it: the game
// reports errors to its service through that hook, and playtest fails a run on them.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType
{
    Info,
    Warning,
    Error,
    Exception
};

struct LogEntry
{
    LogType type;
    std::string message;
    std::string stackTrace;
};

class Log
{
public:
    using Hook = std::function<void(const LogEntry&)>;

    static void info(std::string_view message);
    static void warning(std::string_view message);
    static void error(std::string_view message, std::string_view stackTrace = {});
    // Logs a caught exception with the place where it was caught as its trace.
    static void exception(const std::exception& e, std::string_view where);
    static void write(LogEntry entry);

    // Replaces the hook; an empty function removes it. The hook never sees its own entries twice:
    // anything logged from inside the hook goes to standard error only.
    static void setHook(Hook hook);
    // A second listener for the developer's tools and tests, which sees every entry whatever hook the
    // game installs; an empty function removes it.
    static void setWatch(Hook watch);
    // Routes Qt's own messages (QML warnings among them) into this log.
    static void captureQtMessages();
};

// Runs `step`, logging whatever it throws, so one failing hook or listener never stops the frame.
template <class F>
bool guarded(std::string_view where, F&& step) noexcept
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Log::exception(e, where);
    } catch (...) {
        Log::error("unknown exception", where);
    }
    return false;
}

} // namespace engine
