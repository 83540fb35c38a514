#include "Monkey.h"

#include "CommandLine.h"
#include "MonkeyRun.h"
#include "PlayFailure.h"
#include "Saves.h"
#include "Session.h"
#include "SimulatedTime.h"

#include <QtQuick/QQuickWindow>
#include <fmt/format.h>

#include <ostream>

namespace {

// How many of the last steps a violation's report recalls.
constexpr std::size_t stepsRecalled = 24;

} // namespace

MonkeyRun::MonkeyRun(Session& session, std::uint64_t seed, std::ostream& out)
    : session_(session), random_(seed), runner_(session, ScriptRunner::nowhere()), out_(out)
{
    session_.setBetweenRuns([this](const nlohmann::ordered_json& lastView) { checkSaved(lastView); });
    session_.setRefusalWatch([this](const ServerRefusal& refusal) { refusals_.fresh.push_back(refusal); });
}

MonkeyRun::~MonkeyRun()
{
    session_.setBetweenRuns({});
    session_.setRefusalWatch({});
}

void MonkeyRun::play(double minutes)
{
    const double limit = minutes * 60;
    checkAgreement();
    while (played_ < limit && tally_.violations < violationLimit) {
        step();
        ++tally_.actions;
        checkRefusals();
        checkState();
        if (agreementDue_ && !chestOnShow()) checkAgreement();
    }
    finish();
}

nlohmann::ordered_json MonkeyRun::record(const CommandLine& options, double minutes) const
{
    nlohmann::ordered_json line;
    line["seed"] = options.seed;
    line["save"] = options.save;
    line["minutes"] = minutes;
    line["actions"] = tally_.actions;
    line["kills"] = tally_.kills;
    line["starts"] = tally_.starts;
    line["violations"] = tally_.violations;
    line["refusals"] = tally_.refusals;
    line["state"] = finalState_;
    return line;
}

void MonkeyRun::step()
{
    try {
        act();
    } catch (const NotAvailable&) {
    } catch (const PlayFailure& failure) {
        failed(failure);
    }
    // A quit by the exit popup's Yes, or a start that failed: the player starts it again.
    if (!running()) restart();
}

// One step, drawn by its weight out of the sum of them all. A step plays about a second and a half
// on average, so half an hour holds some 1200 of them and a dozen kills.
void MonkeyRun::act()
{
    struct Kind
    {
        int weight;
        void (MonkeyRun::*act)();
    };
    static constexpr Kind kinds[] = {
        {34, &MonkeyRun::tapControl}, {20, &MonkeyRun::tapAnywhere}, {5, &MonkeyRun::holdAnywhere},
        {8, &MonkeyRun::dragControl}, {4, &MonkeyRun::key},          {2, &MonkeyRun::back},
        {22, &MonkeyRun::rest},       {2, &MonkeyRun::goAway},       {1, &MonkeyRun::quit},
        {1, &MonkeyRun::kill},        {1, &MonkeyRun::clockBack},    {1, &MonkeyRun::clockJump},
        {2, &MonkeyRun::fault},
    };
    constexpr int sum = [] {
        int all = 0;
        for (const Kind& kind : kinds)
            all += kind.weight;
        return all;
    }();
    int pick = below(sum);
    for (const Kind& kind : kinds)
        if ((pick -= kind.weight) < 0) return (this->*kind.act)();
}

// A whole number in [0, n).
int MonkeyRun::below(int n)
{
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

double MonkeyRun::between(double low, double high)
{
    const double unit = static_cast<double>(random_() >> 11) * 0x1.0p-53;
    return low + (high - low) * unit;
}

QPointF MonkeyRun::anywhere()
{
    const QQuickWindow& window = session_.window();
    return {between(0.02, 0.98) * window.width(), between(0.02, 0.98) * window.height()};
}

// Frames that the monkey plays count towards its minutes; a start's own frames do not.
void MonkeyRun::frames(double seconds)
{
    session_.play(seconds);
    played_ += seconds;
    tickFault(seconds);
}

void MonkeyRun::frame()
{
    frames(SimulatedTime::frameSeconds);
}

// The player looks on for a few seconds.
void MonkeyRun::rest()
{
    frames(between(0.5, 5));
}

void MonkeyRun::remember(std::string step)
{
    recent_.push_back(fmt::format("{:.1f}s {}", played_, step));
    if (recent_.size() > stepsRecalled) recent_.pop_front();
}

void MonkeyRun::violation(const std::string& what)
{
    ++tally_.violations;
    out_ << fmt::format("violation at {:.1f} min, step {}: {}\n", played_ / 60, tally_.actions, what);
    for (const std::string& step : recent_)
        out_ << "    after " << step << "\n";
    out_.flush();
}

int Monkey::run(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
                std::ostream& err)
{
    Session session(time, log,
                    {options.dataFolder, options.windowOr(CommandLine::scriptWindow), options.seed,
                     options.language, false, options.safeArea});
    try {
        Saves::prepare(options.save, session, options.tutorialStage);
        session.launch();
        session.playUntilGameScene();
    } catch (const std::exception& e) {
        err << "monkey: the game does not start: " << e.what() << "\n";
        return 1;
    }
    MonkeyRun run(session, options.seed, out);
    run.play(options.minutes);
    const nlohmann::ordered_json line = run.record(options, options.minutes);
    // Flushed here: a sanitizer that finds leaks at exit ends the process before buffers are.
    out << line.dump() << std::endl;
    return line["violations"].get<int>() == 0 ? 0 : 1;
}
