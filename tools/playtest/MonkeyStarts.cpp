// What takes the game away from the monkey and gives it back: the background, quits, kills, the
// device's clock, the server's moods, and the starts that follow.

#include "MonkeyRun.h"

#include "PlayFailure.h"
#include "Session.h"
#include "StateProbe.h"

#include <fmt/format.h>

#include <exception>
#include <iterator>

namespace {

// How long a start may take with the server up, and how the monkey waits for one.
constexpr double startLimitSeconds = 90;
constexpr double startStepSeconds = 0.5;
constexpr double day = 86400;

// The server's moods, each named as the step's record names it.
struct Mood
{
    ServerFault fault;
    const char* name;
};
constexpr Mood moods[] = {
    {ServerFault::Down, "down"}, {ServerFault::Slow, "slow"}, {ServerFault::Refuse, "refuse"}};

} // namespace

// Mostly a short while away, now and then a long one, which the report of the time away follows.
void MonkeyRun::goAway()
{
    const double seconds = below(4) == 0 ? between(3600, 3 * day) : between(5, 600);
    remember(fmt::format("away {:.0f}s", seconds));
    session_.away(seconds);
    cameBack();
}

// Back from the background, the game's first frame starts it again after a long time away: the
// login credits the report of the time away and the download brings it. That is a start like
// any other, waited for before client and server are compared.
void MonkeyRun::cameBack()
{
    frame();
    if (!Session::atGameScene()) start([] {});
}

void MonkeyRun::quit()
{
    const double later = between(1, 120);
    remember(fmt::format("quit, started again {:.0f}s later", later));
    start([this, later] { session_.relaunch(later, false); });
}

void MonkeyRun::kill()
{
    ++tally_.kills;
    const double later = between(0, 60);
    remember(fmt::format("kill, started again {:.0f}s later", later));
    start([this, later] { session_.kill(later, false); });
}

void MonkeyRun::clockBack()
{
    const double back = between(60, 2 * day);
    remember(fmt::format("quit, started again with the clock {:.0f}s back", back));
    start([this, back] { session_.relaunch(-back, false); });
}

// The clock set on or back while the game waits in the background, the way its owner would.
void MonkeyRun::clockJump()
{
    const double seconds = (below(2) == 0 ? -1 : 1) * between(60, 2 * day);
    remember(fmt::format("clock set {:+.0f}s", seconds));
    session_.setClock(seconds);
    frame();
}

void MonkeyRun::fault()
{
    const Mood& mood = moods[below(std::size(moods))];
    mood_.fault = mood.fault;
    mood_.secondsLeft = between(5, 90);
    remember(fmt::format("server {} for {:.0f}s", mood.name, mood_.secondsLeft));
    applyFault();
}

// The fault at the boundary; with no game running (a start failed) the next start takes it.
void MonkeyRun::applyFault()
{
    try {
        session_.setFault(mood_.fault);
    } catch (const NotAvailable&) {
    }
}

void MonkeyRun::tickFault(double seconds)
{
    if (mood_.fault == ServerFault::Up) return;
    mood_.secondsLeft -= seconds;
    if (mood_.secondsLeft > 0) return;
    mood_.fault = ServerFault::Up;
    applyFault();
}

// A new start, played as a player waits for it: now and then a touch (Retry, say), and the
// server's fault running out meanwhile. Only a start with the server up has to arrive.
void MonkeyRun::start(const std::function<void()>& begin)
{
    ++tally_.starts;
    begin();
    double waitedUp = 0;
    while (!Session::atGameScene()) {
        if (waitedUp > startLimitSeconds)
            throw PlayFailure(fmt::format("a start with the server up did not reach its game scene in {} s",
                                          startLimitSeconds));
        if (below(4) == 0) tap(controlPoint());
        frames(startStepSeconds);
        if (mood_.fault == ServerFault::Up) waitedUp += startStepSeconds;
    }
    checkAgreement();
}

// Starts again after a quit or a failed start; a game that cannot start twice in a row with
// the server up ends the run.
void MonkeyRun::restart()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            const double later = between(1, 30);
            remember(fmt::format("started again {:.0f}s later", later));
            start([this, later] { session_.relaunch(later, false); });
            return;
        } catch (const PlayFailure& failure) {
            failed(failure, "starting again: ");
            mood_.fault = ServerFault::Up;
            applyFault();
        }
    }
    tally_.violations = violationLimit;
}

bool MonkeyRun::running()
{
    try {
        session_.game();
        const auto value = StateProbe::read("running");
        return !value.is_boolean() || value.get<bool>();
    } catch (const std::exception&) {
        return false;
    }
}

bool MonkeyRun::chestOnShow()
{
    try {
        session_.game();
        const auto value = StateProbe::read("chestOnShow");
        return value.is_boolean() && value.get<bool>();
    } catch (const std::exception&) {
        return false;
    }
}
