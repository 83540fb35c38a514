#include "Bench.h"

#include "CommandLine.h"
#include "Pointer.h"
#include "Saves.h"
#include "Session.h"
#include "SimulatedTime.h"

#include <QtQuick/QQuickWindow>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Long enough to reach the fight from the loading scene.
constexpr double settleSeconds = 14;
constexpr int stepsMeasured = 60 * 60;
constexpr int framesDrawn = 240;
constexpr int framesPerTap = 6;
// Where the taps land: the middle of the battlefield, among the enemies.
constexpr double tapX = 0.7;
constexpr double tapY = 0.45;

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

// Plays frames, with a tap every few frames, and gives each frame's wall time in milliseconds.
std::vector<double> play(Session& session, int frames, bool drawn)
{
    Pointer pointer(session.window(), [&session] {
        return static_cast<quint64>(std::llround(session.time().monotonicSeconds() * 1000.0));
    });
    const QPointF spot(tapX * session.window().width(), tapY * session.window().height());
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        if (i % framesPerTap == 0) pointer.press(spot);
        if (i % framesPerTap == 1) pointer.release(spot);
        session.frame();
        if (drawn) session.draw();
        times.push_back(millisecondsSince(start));
    }
    return times;
}

} // namespace

int Bench::run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
               std::ostream& err)
{
    Session session(time, log,
                    {options.dataFolder, options.windowOr(QSize(benchWidth, benchHeight)), options.seed,
                     options.language});
    try {
        Saves::prepare(options.save, session, options.tutorialStage);
        session.launch();
        session.play(settleSeconds);

        const auto start = Clock::now();
        const std::vector<double> steps = play(session, stepsMeasured, false);
        const double wallSeconds = millisecondsSince(start) / 1000.0;
        const double gameSeconds = stepsMeasured / 60.0;
        const std::vector<double> frames = play(session, framesDrawn, true);

        out << fmt::format("save={} step_median_ms={:.3f} step_p99_ms={:.3f} speedup={:.0f} "
                           "frame_median_ms={:.2f} frame_p99_ms={:.2f} window={}x{}\n",
                           options.save, percentile(steps, 0.5), percentile(steps, 0.99),
                           gameSeconds / wallSeconds, percentile(frames, 0.5), percentile(frames, 0.99),
                           session.window().width(), session.window().height());
        return 0;
    } catch (const std::exception& e) {
        err << "playtest bench: " << e.what() << "\n";
        return 1;
    }
}
