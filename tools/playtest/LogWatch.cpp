/*
 * Hooks into the engine's log for the object's lifetime and keeps the first failing entry as one
 * line of text. Each entry meets the excuse test first, then the failure test; the text waits in
 * failure_ until takeFailure() hands it over and makes room for another.
 */
#include "LogWatch.h"

#include "ErrorCode.h"

#include <fmt/format.h>

#include <string_view>

namespace {

// Qt reports a template's problems with the template's address as the place.
bool fromQml(const engine::LogEntry& entry)
{
    for (const std::string* text : {&entry.message, &entry.stackTrace})
        if (text->find(".qml") != std::string::npos) return true;
    return false;
}

std::string describe(const engine::LogEntry& entry)
{
    // The last branch may say "QML warning" only because isFailure() has already dropped other
    // warnings and info entries.
    std::string kind = entry.type == engine::LogType::Exception ? "exception"
                       : entry.type == engine::LogType::Error   ? "error"
                                                                : "QML warning";
    std::string text = kind + " in the log: " + entry.message;
    if (!entry.stackTrace.empty()) text += " @ " + entry.stackTrace;
    return text;
}

} // namespace

LogWatch::LogWatch()
{
    engine::Log::setWatch([this](const engine::LogEntry& entry) {
        if (serviceErrorsExcused_ && fromFailingService(entry)) return;
        if (!failure_ && isFailure(entry)) failure_ = describe(entry);
    });
}

LogWatch::~LogWatch()
{
    // The hook holds a raw this, so it must be gone before the object is.
    engine::Log::setWatch({});
}

bool LogWatch::isFailure(const engine::LogEntry& entry)
{
    switch (entry.type) {
    case engine::LogType::Error:
    case engine::LogType::Exception:
        return true;
    case engine::LogType::Warning:
        return fromQml(entry);
    case engine::LogType::Info:
        return false;
    }
    return false;
}

bool LogWatch::fromFailingService(const engine::LogEntry& entry)
{
    if (entry.type != engine::LogType::Error) return false;
    // The fault switch's answer names its own code; a request made while the game had no
    // connection fails with these words before it leaves.
    static const std::string refusedByTheFault =
        fmt::format("\"Code\":\"{}\"", server::errorCodeName(server::ErrorCode::Refused));
    // Matches raw text: a space after the colon in "Code":"Refused" would leave the entry a
    // failure.
    for (const std::string_view sign :
         {std::string_view(refusedByTheFault), std::string_view("Not connected")})
        if (entry.message.find(sign) != std::string::npos) return true;
    return false;
}

std::optional<std::string> LogWatch::takeFailure()
{
    auto failure = std::move(failure_);
    // A moved-from optional still counts as set; without the reset the hook would ignore every
    // later failure.
    failure_.reset();
    return failure;
}
