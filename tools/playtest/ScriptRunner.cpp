/*
 * Plays a script against a Session one line at a time: the line is split into words, the first
 * word picks a method from a table, and the first failure ends the run with a message that names
 * the line. Commands aimed at something on screen find their target on a Screen first, then send
 * events through a Pointer and play a frame after them so the interface can react. The runner
 * itself carries a finger put down by `press` over to later lines, until `lift`.
 */
#include "ScriptRunner.h"

#include "EventOptions.h"
#include "Localizer.h"
#include "PlayFailure.h"
#include "Pointer.h"
#include "ScreenHost.h"
#include "ScriptLine.h"
#include "ServerControl.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "StateProbe.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QKeySequence>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// A drag moves the pointer over this many frames, so controls see it travel.
constexpr int dragSteps = 12;

// Gives a JSON array of x, y, width and height, each rounded to the nearest whole number, with
// halves going away from zero: 10.5 becomes 11.
nlohmann::ordered_json rectRecord(const QRectF& rect)
{
    return {std::lround(rect.x()), std::lround(rect.y()), std::lround(rect.width()),
            std::lround(rect.height())};
}

} // namespace

// Text after a leading `@` is a key for the Localizer, so a script can name a text without
// spelling out its translation; other text is taken as it stands.
QString ScriptRunner::shownText(const std::string& written)
{
    const QString text = QString::fromStdString(written);
    if (!text.startsWith(u'@')) return text;
    return engine::Localizer::instance().tr(text.mid(1));
}

// The count includes the command word, so `wait 2` has two words.
void ScriptRunner::requireWords(const ScriptLine& line, std::size_t count, const char* usage)
{
    if (line.words.size() != count) throw PlayFailure(fmt::format("usage: {}", usage));
}

// The whole word must be the number: `2s` stops the parse early and is refused, and so are `+2`,
// which from_chars does not accept, and `inf`, which parses but is not finite. Callers check the
// word count first, so `index` is in range.
double ScriptRunner::secondsIn(const ScriptLine& line, std::size_t index, bool mayBeNegative)
{
    const std::string& text = line.words.at(index).text;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw PlayFailure(fmt::format("\"{}\" is no number of seconds", text));
    if (value < 0 && !mayBeNegative) throw PlayFailure("time does not run backwards");
    return value;
}

ScriptRunner::ScriptRunner(Session& session, std::ostream& out, std::string folder)
    : session_(session), out_(out), folder_(std::move(folder))
{}

std::ostream& ScriptRunner::nowhere()
{
    class NullBuffer : public std::streambuf
    {
    protected:
        // There is no buffer to fill, so characters arrive here. Returning the character reports
        // success; the inherited version reports failure, which would put the stream in a bad
        // state.
        int overflow(int c) override { return c; }
    };
    static NullBuffer buffer;
    static std::ostream stream(&buffer);
    return stream;
}

// Both `knows` and `runLine` read this table, so a new command needs just an entry here and its
// method.
const std::map<std::string, ScriptRunner::Command>& ScriptRunner::commands()
{
    static const std::map<std::string, Command> all{
        {"wait", &ScriptRunner::wait},     {"tap", &ScriptRunner::tap},
        {"hold", &ScriptRunner::hold},     {"drag", &ScriptRunner::drag},
        {"type", &ScriptRunner::type},     {"back", &ScriptRunner::back},
        {"away", &ScriptRunner::away},     {"relaunch", &ScriptRunner::relaunch},
        {"kill", &ScriptRunner::kill},     {"server", &ScriptRunner::server},
        {"expect", &ScriptRunner::expect}, {"until", &ScriptRunner::until},
        {"state", &ScriptRunner::state},   {"controls", &ScriptRunner::controls},
        {"shot", &ScriptRunner::shot},     {"open", &ScriptRunner::open},
        {"maybe", &ScriptRunner::maybe},   {"keep", &ScriptRunner::keep},
        {"key", &ScriptRunner::key},       {"press", &ScriptRunner::press},
        {"lift", &ScriptRunner::lift},
    };
    return all;
}

bool ScriptRunner::knows(const std::string& command) const
{
    return commands().contains(command);
}

bool ScriptRunner::run(std::istream& script, const std::string& name, std::ostream& errors)
{
    std::string source;
    int number = 0;
    while (std::getline(script, source)) {
        // Counted before parsing, and for blank and comment lines too, so the number in a message
        // matches the script's own line.
        ++number;
        try {
            runLine(ScriptLine::parse(number, source));
        } catch (const std::exception& e) {
            errors << name << ":" << number << ": " << source << "\n  " << e.what() << "\n";
            return false;
        }
    }
    return true;
}

void ScriptRunner::runLine(const ScriptLine& line)
{
    if (line.empty()) return;
    auto found = commands().find(line.command());
    if (found == commands().end()) throw PlayFailure(fmt::format("no command {}", line.command()));
    (this->*found->second)(line);
    // Runs once the command has returned; a command that throws has already failed the line.
    session_.checkLog();
}

// Built anew for each call, with the window and host asked of the session again, and settled
// before anything is looked up on it.
Screen ScriptRunner::screen()
{
    Screen screen(session_.window(), session_.host());
    screen.settle();
    return screen;
}

void ScriptRunner::touchFrame()
{
    session_.frame();
}

namespace {

Pointer pointerOf(Session& session)
{
    // The clock goes in as a function, so the Pointer can read the simulated time when it needs
    // it. The function holds a reference, so the session must outlive the Pointer.
    return Pointer(session.window(), [&session] { return session.time().eventMilliseconds(); });
}

} // namespace

void ScriptRunner::wait(const ScriptLine& line)
{
    requireWords(line, 2, "wait SECONDS");
    session_.play(secondsIn(line, 1));
}

void ScriptRunner::tap(const ScriptLine& line)
{
    requireWords(line, 2, "tap TARGET");
    // Aimed once: the release goes to the same point as the press, even if the frame between them
    // moves the control.
    const Screen::Aim aim = screen().aim(line.words[1].text, line.words[1].quoted);
    Pointer pointer = pointerOf(session_);
    pointer.press(aim.point);
    touchFrame();
    pointer.release(aim.point);
    touchFrame();
}

// `maybe "TEXT" TARGET SECONDS`: for what chance may or may not bring up (a chest a roll put in a
// reward): plays until the text shows, at most that long, and then taps the target; if the text
// never shows, plays on.
void ScriptRunner::maybe(const ScriptLine& line)
{
    requireWords(line, 4, "maybe \"TEXT\" TARGET SECONDS");
    if (!line.words[1].quoted) throw PlayFailure("usage: maybe \"TEXT\" TARGET SECONDS");
    const QString text = shownText(line.words[1].text);
    auto shown = [&] { return screen().shows(text); };
    // The text is looked for before any time is played, so one already on screen is tapped at
    // once. Each check takes a fresh Screen through `shown`.
    if (!shown() && !session_.playUntil(secondsIn(line, 3), shown)) return;
    // Rewritten as a two-word `tap` line to pass the word count in `tap`; copying the whole target
    // word keeps its quoted flag.
    ScriptLine press = line;
    press.words = {ScriptWord{"tap", false}, line.words[2]};
    tap(press);
}

void ScriptRunner::hold(const ScriptLine& line)
{
    requireWords(line, 3, "hold TARGET SECONDS");
    // Read before the press, so a bad number fails the line with nothing held down.
    const double seconds = secondsIn(line, 2);
    const Screen::Aim aim = screen().aim(line.words[1].text, line.words[1].quoted);
    Pointer pointer = pointerOf(session_);
    pointer.press(aim.point);
    touchFrame();
    session_.play(seconds);
    pointer.release(aim.point);
    touchFrame();
}

// `press TARGET` ... `lift`: a finger of the other hand that stays down on the target while the
// lines between play (their taps, holds and drags the mouse's), and lifts where it went down.
void ScriptRunner::press(const ScriptLine& line)
{
    requireWords(line, 2, "press TARGET");
    if (pressedAt_) throw PlayFailure("the finger is already down");
    pressedAt_ = screen().aim(line.words[1].text, line.words[1].quoted).point;
    pointerOf(session_).fingerDown(*pressedAt_);
    touchFrame();
}

void ScriptRunner::lift(const ScriptLine& line)
{
    requireWords(line, 1, "lift");
    if (!pressedAt_) throw PlayFailure("the finger is not down");
    // The exchange hands over the stored point and empties `pressedAt_` in one step, so the next
    // `press` is allowed.
    pointerOf(session_).fingerUp(*std::exchange(pressedAt_, std::nullopt));
    touchFrame();
}

void ScriptRunner::drag(const ScriptLine& line)
{
    if (line.words.size() < 3) throw PlayFailure("usage: drag FROM [VIA...] TO");
    // One Screen serves all the points, which are found before the press; what the drag itself
    // changes does not shift them.
    Screen now = screen();
    const Screen::Aim from = now.aim(line.words[1].text, line.words[1].quoted);
    // A drag may turn: it passes each point between the first and the last in turn.
    std::vector<QPointF> path;
    for (std::size_t i = 2; i < line.words.size(); ++i)
        path.push_back(now.locate(line.words[i].text, line.words[i].quoted).point);
    Pointer pointer = pointerOf(session_);
    pointer.press(from.point);
    touchFrame();
    QPointF at = from.point;
    for (const QPointF& to : path) {
        for (int step = 1; step <= dragSteps; ++step) {
            // From x 100 to x 220 the moves land on 110, 120 and so on up to 220. Counting starts
            // at 1 because the pointer is already at the start, and the last fraction is exactly
            // 1. Each leg takes the same number of frames, so a longer one moves faster.
            const double f = static_cast<double>(step) / dragSteps;
            pointer.move(at + (to - at) * f);
            touchFrame();
        }
        at = to;
    }
    pointer.release(at);
    touchFrame();
}

void ScriptRunner::type(const ScriptLine& line)
{
    if (line.words.size() < 2) throw PlayFailure("usage: type TEXT");
    // A single quoted word is typed with its escapes resolved. Anything else is typed from `rest`,
    // so `type a  b` keeps both spaces and `type "a" b` keeps the quotes.
    const std::string text = line.words.size() == 2 && line.words[1].quoted ? line.words[1].text : line.rest;
    QQuickItem* focus = session_.window().activeFocusItem();
    // The window's root item can hold the focus when no field does, so it counts as none.
    if (!focus || focus == session_.window().contentItem())
        throw PlayFailure("no field has the keyboard focus");
    pointerOf(session_).type(QString::fromStdString(text));
    touchFrame();
}

void ScriptRunner::back(const ScriptLine& line)
{
    requireWords(line, 1, "back");
    pointerOf(session_).back();
    touchFrame();
}

void ScriptRunner::key(const ScriptLine& line)
{
    requireWords(line, 2, "key NAME");
    // A key by the name a keyboard shortcut gives it: Return, Enter, End, Left, Home.
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(line.words[1].text));
    // A sequence can hold several chords, as in `A,B`, and a chord can carry modifiers, as in
    // `Ctrl+A`. Only the bare key is passed on below, so both are refused instead of being cut
    // short.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown ||
        sequence[0].keyboardModifiers() != Qt::NoModifier)
        throw PlayFailure("no such key: " + line.words[1].text);
    pointerOf(session_).key(sequence[0].key());
    touchFrame();
}

void ScriptRunner::away(const ScriptLine& line)
{
    requireWords(line, 2, "away SECONDS");
    session_.away(secondsIn(line, 1));
}

void ScriptRunner::relaunch(const ScriptLine& line)
{
    requireWords(line, 2, "relaunch SECONDS");
    // The last argument lets a negative number through, so `relaunch -60` reaches the session as
    // -60; `kill` does the same.
    session_.relaunch(secondsIn(line, 1, true));
}

void ScriptRunner::kill(const ScriptLine& line)
{
    requireWords(line, 2, "kill SECONDS");
    session_.kill(secondsIn(line, 1, true));
}

void ScriptRunner::server(const ScriptLine& line)
{
    constexpr const char* usage = "server up|down|refuse [EVENT]|slow|lucky|unlucky";
    if (line.words.size() < 2 || line.words.size() > 3) throw PlayFailure(fmt::format("usage: {}", usage));
    const auto fault = EmbeddedService::faultNamed(line.words[1].text);
    if (!fault)
        throw PlayFailure(fmt::format("no server state {}: use up, down, refuse, slow, lucky or unlucky",
                                      line.words[1].text));
    // Only a refusal names an event: `server refuse RuneReroll` answers that event alone with it.
    if (line.words.size() == 3 && *fault != ServerFault::Refuse)
        throw PlayFailure(fmt::format("usage: {}", usage));
    const std::string event = line.words.size() == 3 ? line.words[2].text : std::string();
    // A misspelt event would refuse nothing and let the script pass untested.
    if (!event.empty() &&
        std::ranges::none_of(allEventOptions(), [&](const EventOptions& row) { return row.key == event; }))
        throw PlayFailure(fmt::format("no event {} to refuse", event));
    // Reached only after the state and event names have been checked, so a refused line leaves the
    // server as it was.
    session_.setFault(*fault, event);
}

nlohmann::ordered_json ScriptRunner::stateRecord()
{
    nlohmann::ordered_json record = StateProbe::snapshot();
    // Without a server the key is still written, with null as its value.
    record["server"] = session_.server() ? session_.server()->view() : nlohmann::ordered_json();
    return record;
}

void ScriptRunner::state(const ScriptLine& line)
{
    requireWords(line, 1, "state");
    // One record on one line, flushed at once so that a program reading the output can act on it
    // before the script goes on.
    out_ << stateRecord().dump() << std::endl;
}

void ScriptRunner::controls(const ScriptLine& line)
{
    requireWords(line, 1, "controls");
    const Screen now = screen();
    for (const auto& shown : now.texts()) {
        nlohmann::ordered_json record{{"text", shown.text.toStdString()},
                                      {"rect", rectRecord(now.designRect(shown.rect))}};
        out_ << record.dump() << "\n";
    }
    for (QQuickItem* item : now.controls()) {
        nlohmann::ordered_json record{{"control", Screen::describe(item)},
                                      {"rect", rectRecord(now.designRect(*now.shownRect(item)))}};
        // An item without this property yields an invalid value and gets no `interactable` key,
        // which keeps "does not say" apart from false. `covered` is likewise written only when
        // true.
        const QVariant interactable = item->property("interactable");
        if (interactable.isValid()) record["interactable"] = interactable.toBool();
        if (now.covered(item)) record["covered"] = true;
        out_ << record.dump() << "\n";
    }
    out_.flush();
}

void ScriptRunner::shot(const ScriptLine& line)
{
    if (line.words.size() != 2) throw PlayFailure("usage: shot FILE");
    const QString file = QString::fromStdString(line.words[1].text);
    const QFileInfo info(file);
    // Makes missing parent folders as well, and succeeds if the folder is already there. A
    // relative name starts from the working directory, not from `folder_` as in `open`.
    if (!QDir().mkpath(info.absolutePath()))
        throw PlayFailure(fmt::format("the folder of {} cannot be made", line.words[1].text));
    // The format is named outright, so the file is a PNG whatever its suffix.
    if (!session_.draw().save(file, "PNG"))
        throw PlayFailure(fmt::format("{} cannot be written", line.words[1].text));
}

void ScriptRunner::open(const ScriptLine& line)
{
    requireWords(line, 2, "open TEMPLATE");
    QString name = QString::fromStdString(line.words[1].text);
    // A name ending in `.qml` is a file, looked up from `folder_` unless its path is already
    // absolute; other names go to the session unchanged.
    if (name.endsWith(QLatin1String(".qml")))
        name = QDir(QString::fromStdString(folder_)).absoluteFilePath(name);
    session_.open(name);
}
