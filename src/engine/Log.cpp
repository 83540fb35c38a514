/*
 * Passes every entry through write(): the shorthands and Qt's message handler only build a
 * LogEntry and hand it on. write() prints to standard error first and then calls the watch and the
 * hook, so an entry is printed whatever a listener does. Both listeners are statics inside
 * functions, made on first use, so code that logs while globals are still being set up finds them
 * ready.
 */
#include "Log.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <cstdio>

namespace engine {

namespace {

Log::Hook& hook()
{
    static Log::Hook h;
    return h;
}

Log::Hook& watch()
{
    static Log::Hook w;
    return w;
}

bool& insideHook()
{
    static bool inside = false;
    return inside;
}

const char* typeName(LogType type)
{
    switch (type) {
    case LogType::Info:
        return "info";
    case LogType::Warning:
        return "warning";
    case LogType::Error:
        return "error";
    case LogType::Exception:
        return "exception";
    }
    return "?";
}

void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    LogEntry entry{LogType::Info, text.toStdString(), {}};
    // Qt leaves the file null when a message has no known place, and a std::string must not be
    // built from null.
    if (context.file) entry.stackTrace = std::string(context.file) + ":" + std::to_string(context.line);
    // With no sound card the audio backend complains once; the game is simply silent then.
    if (text.startsWith(QLatin1String("PulseAudioService:"))) type = QtInfoMsg;
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg:
        entry.type = LogType::Info;
        break;
    case QtWarningMsg:
        entry.type = LogType::Warning;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        entry.type = LogType::Error;
        break;
    }
    Log::write(std::move(entry));
}

} // namespace

void Log::info(std::string_view message)
{
    write({LogType::Info, std::string(message), {}});
}
void Log::warning(std::string_view message)
{
    write({LogType::Warning, std::string(message), {}});
}

void Log::error(std::string_view message, std::string_view stackTrace)
{
    write({LogType::Error, std::string(message), std::string(stackTrace)});
}

void Log::exception(const std::exception& e, std::string_view where)
{
    write({LogType::Exception, e.what(), std::string(where)});
}

void Log::write(LogEntry entry)
{
    std::fprintf(stderr, "[%s] %s%s%s\n", typeName(entry.type), entry.message.c_str(),
                 entry.stackTrace.empty() ? "" : " @ ", entry.stackTrace.c_str());
    // An entry logged by a listener ends here, already printed; passed on, it would call that
    // listener again without end.
    if (insideHook()) return;
    insideHook() = true;
    for (const Log::Hook* listener : {&watch(), &hook()}) {
        if (!*listener) continue;
        // Each listener has its own try, so when the watch throws, the hook still runs and the
        // flag is still cleared.
        try {
            (*listener)(entry);
        } catch (...) {
            std::fprintf(stderr, "[error] the log hook threw\n");
        }
    }
    insideHook() = false;
}

void Log::setHook(Hook h)
{
    hook() = std::move(h);
}

void Log::setWatch(Hook w)
{
    watch() = std::move(w);
}

void Log::captureQtMessages()
{
    qInstallMessageHandler(qtMessage);
}

} // namespace engine
