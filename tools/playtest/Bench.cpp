#include "Bench.h"

#include "CommandLine.h"
#include "EmbeddedService.h"
#include "PlayFailure.h"
#include "Pointer.h"
#include "Saves.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "ScriptLine.h"
#include "ScriptRunner.h"
#include "Session.h"
#include "SimulatedTime.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickView>
#include <QtQuick/QQuickWindow>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <numeric>
#include <ostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough to reach the fight from the loading scene.
constexpr double loadingSeconds = 14;
constexpr int stepsMeasured = 60 * 60;
constexpr int framesDrawn = 240;
constexpr int framesPerTap = 6;
// Where the taps land: the middle of the battlefield, among the enemies.
constexpr double tapX = 0.7;
constexpr double tapY = 0.45;
// The screens are opened with this many runes in the inventory, the most a player keeps.
constexpr int runesHeld = 500;
// Two hours of play with a start every six minutes: how memory grows over a long day.
constexpr double longPlaySeconds = 2 * 3600;
constexpr int longPlayStarts = 20;
// A frame on a display takes at least this long, however quickly it was computed.
constexpr double displayFrameSeconds = 1.0 / 60.0;

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time this thread has used: on a busy machine, what the wall clock includes of the
// game's own work.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How long this process has existed, from the kernel's record of its start.
double millisecondsSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; the start time is the 22nd field.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (uptime - std::stod(field) / ticks) * 1000.0;
}

double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// A finger on the window, its events stamped with the game's clock.
Pointer pointerOf(Session& session)
{
    return Pointer(session.window(), [&session] { return session.time().eventMilliseconds(); });
}

// Each frame's wall time in milliseconds, and the processor time within it.
struct FrameTimes
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

// Plays frames, with a tap every few frames.
FrameTimes play(Session& session, int frames, bool drawn)
{
    Pointer pointer = pointerOf(session);
    const QPointF spot(tapX * session.window().width(), tapY * session.window().height());
    FrameTimes times;
    times.wall.reserve(static_cast<std::size_t>(frames));
    times.cpu.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        const double cpuStart = threadMilliseconds();
        if (i % framesPerTap == 0) pointer.press(spot);
        if (i % framesPerTap == 1) pointer.release(spot);
        session.frame();
        if (drawn) session.draw();
        times.wall.push_back(millisecondsSince(start));
        times.cpu.push_back(threadMilliseconds() - cpuStart);
    }
    return times;
}

// Seconds that a player waits from the loading scene's first frame to the game scene's, each
// frame drawn and lasting at least a display's frame.
double secondsToFight(Session& session)
{
    double waited = 0;
    const double limit = Session::startLimitSeconds;
    while (!Session::atGameScene()) {
        if (waited > limit) throw PlayFailure("the returning player never reached the fight");
        const auto start = Clock::now();
        session.frame();
        session.draw();
        waited += std::max(displayFrameSeconds, millisecondsSince(start) / 1000.0);
    }
    return waited;
}

// Items that put something on the screen, visible as a player sees them.
int countDrawnItems(QQuickItem* item)
{
    if (!item || !item->isVisible() || item->opacity() <= 0) return 0;
    int count = item->flags().testFlag(QQuickItem::ItemHasContents) ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += countDrawnItems(child);
    return count;
}

// The floor: a bare Qt Quick scene of as many images as the fight shows, all moving, drawn the same
// way at the same size. Nothing of the game runs in it.
double floorFrameMilliseconds(QSize size, int images)
{
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(size);
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
Item {
    property real phase: 0
    Repeater {
        model: %1
        Image {
            source: "qrc:/art/icons/coin.svg"
            sourceSize: Qt.size(64, 64)
            width: 48; height: 48
            x: (index * 37 + phase * (20 + index % 7)) % (parent.width - width)
            y: (index * 53 + phase * (11 + index % 5)) % (parent.height - height)
            rotation: phase * (index % 3)
        }
    }
}
)")
                               .arg(images)
                               .toUtf8();
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/playtest/Floor.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* item = qobject_cast<QQuickItem*>(root.get());
    if (!item) throw PlayFailure("the floor scene does not build: " + component.errorString().toStdString());
    item->setParentItem(view.contentItem());
    item->setSize(size);
    std::vector<double> times;
    for (int i = 0; i < framesDrawn; ++i) {
        const auto start = Clock::now();
        item->setProperty("phase", i);
        const QImage image = view.grabWindow();
        times.push_back(millisecondsSince(start));
    }
    return percentile(times, 0.5);
}

// The ways a player opens each screen and popup (the control tapped), and closes it again.
struct Opening
{
    const char* name;
    std::vector<const char*> before;
    const char* control;
    std::vector<const char*> close;
};

const std::vector<Opening>& openings()
{
    static const std::vector<Opening> all{
        {"heroes", {}, "HeroesTab", {"tap ClosePanel"}},
        {"runes", {"tap HeroesTab", "tap RunesTab"}, "RunesButton", {"tap RunesBack", "tap ClosePanel"}},
        {"perks", {"tap HeroesTab"}, "PerksTab", {"tap ClosePanel"}},
        {"shop", {}, "ShopTab", {"tap ClosePanel"}},
        {"rewards", {}, "RewardsTab", {"tap ClosePanel"}},
        {"missions", {"tap RewardsTab"}, "MissionsTab", {"tap ClosePanel"}},
        {"buffs", {}, "BuffsTab", {"tap ClosePanel"}},
        {"map", {}, "WorldMapButton", {"tap CloseWorldMap"}},
        {"options", {}, "Settings", {"tap CloseOptions"}},
        {"profile", {}, "ProfileButton", {"back"}},
    };
    return all;
}

struct OpenTimes
{
    double worst = 0;
    std::string worstName;
    std::vector<std::string> failed;
    // Each screen's time, "name:ms" apart by commas, and the processor time within it.
    std::string each;
    std::string eachCpu;
};

// The wall time from the touch that opens a screen to the end of its first drawn frame.
OpenTimes openEveryScreen(Session& session)
{
    ScriptRunner runner(session, ScriptRunner::nowhere());
    auto run = [&runner](const char* line) { runner.runLine(ScriptLine::parse(0, line)); };
    OpenTimes times;
    for (const Opening& opening : openings()) {
        try {
            for (const char* line : opening.before)
                run(line);
            session.play(1);
            // Finding the control is the tool's work, not the game's: the clock starts at the touch.
            Screen screen(session.window(), session.host());
            screen.settle();
            const QPointF spot = screen.aim(opening.control, false).point;
            Pointer pointer = pointerOf(session);
            const auto start = Clock::now();
            const double cpuStart = threadMilliseconds();
            pointer.press(spot);
            session.frame();
            pointer.release(spot);
            session.frame();
            session.draw();
            const double took = millisecondsSince(start);
            times.each += fmt::format("{}{}:{:.0f}", times.each.empty() ? "" : ",", opening.name, took);
            times.eachCpu += fmt::format("{}{}:{:.0f}", times.eachCpu.empty() ? "" : ",", opening.name,
                                         threadMilliseconds() - cpuStart);
            if (took > times.worst) {
                times.worst = took;
                times.worstName = opening.name;
            }
            session.play(1);
            for (const char* line : opening.close)
                run(line);
            session.play(1);
        } catch (const PlayFailure&) {
            times.failed.emplace_back(opening.name);
            session.relaunch(1);
        }
    }
    return times;
}

// Memory after two hours of play and twenty starts, against memory after the first start.
double memoryGrowthPercent(Session& session)
{
    const double between = longPlaySeconds / longPlayStarts;
    double first = 0;
    for (int start = 0; start < longPlayStarts; ++start) {
        session.relaunch(1);
        session.play(between);
        if (start == 0) first = residentMegabytes();
    }
    return first > 0 ? (residentMegabytes() - first) / first * 100 : 0;
}

} // namespace

int Bench::run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
               std::ostream& err)
{
    Session session(time, log,
                    {options.dataFolder, options.windowOr(QSize(benchWidth, benchHeight)), options.seed,
                     options.language, false, options.safeArea});
    try {
        const auto writing = Clock::now();
        Saves::prepare(options.save, session, options.tutorialStage, runesHeld);
        // Writing the save is the tool's own work: a returning player finds it on the disk.
        const double saveWriting = millisecondsSince(writing);
        session.launch();
        session.frame();
        session.draw();
        const double firstFrame = millisecondsSinceProcessStart() - saveWriting;
        session.play(loadingSeconds);

        // The player comes back: the loading scene again, up to the fight.
        session.relaunch(1, false);
        const double toFight = secondsToFight(session);
        session.play(loadingSeconds);

        const auto start = Clock::now();
        const FrameTimes stepTimes = play(session, stepsMeasured, false);
        const std::vector<double>& steps = stepTimes.wall;
        const double wallSeconds = millisecondsSince(start) / 1000.0;
        const double gameSeconds = stepsMeasured / 60.0;
        const std::vector<double> frames = play(session, framesDrawn, true).wall;
        const int drawnItems = countDrawnItems(session.window().contentItem());
        const double rss = residentMegabytes();
        const double floor = floorFrameMilliseconds(session.window().size(), drawnItems);

        const OpenTimes opened = openEveryScreen(session);
        const double growth = memoryGrowthPercent(session);

        out << fmt::format(
            "save={} step_median_ms={:.3f} step_p99_ms={:.3f} speedup={:.0f} "
            "frame_median_ms={:.2f} frame_p99_ms={:.2f} frame_vs_floor={:.2f} "
            "floor_items={} open_worst_ms={:.1f} open_worst={} first_frame_ms={:.0f} "
            "to_fight_s={:.2f} rss_mb={:.0f} rss_growth_pct={:.1f} event_p99_ms={:.2f} "
            "events={} window={}x{}\n",
            options.save, percentile(steps, 0.5), percentile(steps, 0.99), gameSeconds / wallSeconds,
            percentile(frames, 0.5), percentile(frames, 0.99),
            floor > 0 ? percentile(frames, 0.5) / floor : 0.0, drawnItems, opened.worst, opened.worstName,
            firstFrame, toFight, rss, growth, percentile(EmbeddedService::eventMilliseconds(), 0.99),
            EmbeddedService::eventMilliseconds().size(), session.window().width(), session.window().height());
        out << "open_ms=" << opened.each << "\n";
        out << "open_cpu_ms=" << opened.eachCpu << "\n";
        const double stepCpu = std::accumulate(stepTimes.cpu.begin(), stepTimes.cpu.end(), 0.0) / 1000.0;
        out << fmt::format(
            "step_cpu_median_ms={:.3f} step_cpu_p99_ms={:.3f} cpu_speedup={:.0f} save_ms={:.0f}\n",
            percentile(stepTimes.cpu, 0.5), percentile(stepTimes.cpu, 0.99),
            stepCpu > 0 ? gameSeconds / stepCpu : 0.0, saveWriting);
        for (const std::string& name : opened.failed)
            out << "could not open " << name << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "playtest bench: " << e.what() << "\n";
        return 1;
    }
}
