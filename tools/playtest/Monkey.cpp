#include "Monkey.h"

#include "CommandLine.h"
#include "LookCheck.h"
#include "MonkeyChecks.h"
#include "PlayFailure.h"
#include "Pointer.h"
#include "Saves.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "ScriptLine.h"
#include "ScriptRunner.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "StateProbe.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// How often each kind of step comes, out of the sum of them all. A step plays about a second and
// a half on average, so half an hour holds some 1200 of them and a dozen kills.
struct Weights
{
    int tapControl = 34;
    int tapAnywhere = 20;
    int hold = 5;
    int drag = 8;
    int key = 4;
    int back = 2;
    int wait = 22;
    int away = 2;
    int quit = 1;
    int kill = 1;
    int clockBack = 1;
    int clockJump = 1;
    int fault = 2;
};
constexpr Weights weights;

// Longer than any time-out or reconnect cycle of the game, so that a settled game is compared.
constexpr double settleSeconds = 8;
// How long a start may take with the server up, and how the monkey waits for one.
constexpr double startLimitSeconds = 90;
constexpr double startStepSeconds = 0.5;
// How long a player back at the game may take to close what stands over the fight.
constexpr double fightLimitSeconds = 60;
// How many of the last steps a violation's report recalls.
constexpr std::size_t stepsRecalled = 24;
// Past this many, the run stops: the game is broken beyond what more steps can show.
constexpr int violationLimit = 25;
// What can never be negative, in the client's state and the server's view: every number under
// these keys (the relics by kind, the heroes' stars and charges among them). A skill level may be
// -1, for a skill not learned yet.
const char* const balanceKeys[] = {"gold", "mana", "dust", "gems", "perkPoints", "relics", "heroes"};
// How the log watch begins its report of an error line.
constexpr std::string_view logPrefix = "error in the log: ";
// The saves that every start opens; each must pass SQLite's integrity check.
const char* const saveFiles[] = {"account.db", "preferences.db"};

class Run
{
public:
    Run(Session& session, std::uint64_t seed, std::ostream& out)
        : session_(session), random_(seed), runner_(session, ScriptRunner::nowhere()), out_(out)
    {
        session_.setBetweenRuns([this](const nlohmann::ordered_json& lastView) { checkSaved(lastView); });
        session_.setRefusalWatch([this](const ServerRefusal& refusal) { refusals_.push_back(refusal); });
    }
    ~Run()
    {
        session_.setBetweenRuns({});
        session_.setRefusalWatch({});
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void play(double minutes)
    {
        const double limit = minutes * 60;
        checkAgreement();
        while (played_ < limit && violations_ < violationLimit) {
            step();
            ++actions_;
            checkRefusals();
            checkState();
            if (agreementDue_ && !chestOnShow()) checkAgreement();
        }
        finish();
    }

    nlohmann::ordered_json record(const CommandLine& options, double minutes) const
    {
        nlohmann::ordered_json line;
        line["seed"] = options.seed;
        line["save"] = options.save;
        line["minutes"] = minutes;
        line["actions"] = actions_;
        line["kills"] = kills_;
        line["starts"] = starts_;
        line["violations"] = violations_;
        line["refusals"] = refusalCount_;
        line["state"] = finalState_;
        return line;
    }

private:
    // A whole number in [0, n).
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    double between(double low, double high)
    {
        const double unit = static_cast<double>(random_() >> 11) * 0x1.0p-53;
        return low + (high - low) * unit;
    }
    QPointF anywhere()
    {
        const QQuickWindow& window = session_.window();
        return {between(0.02, 0.98) * window.width(), between(0.02, 0.98) * window.height()};
    }

    Pointer pointer()
    {
        return Pointer(session_.window(), [this] { return session_.time().eventMilliseconds(); });
    }

    // Frames that the monkey plays count towards its minutes; a start's own frames do not.
    void frames(double seconds)
    {
        session_.play(seconds);
        played_ += seconds;
        tickFault(seconds);
    }
    void frame() { frames(SimulatedTime::frameSeconds); }

    void step()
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

    void act()
    {
        int pick = below(weights.tapControl + weights.tapAnywhere + weights.hold + weights.drag +
                         weights.key + weights.back + weights.wait + weights.away + weights.quit +
                         weights.kill + weights.clockBack + weights.clockJump + weights.fault);
        auto take = [&pick](int weight) { return (pick -= weight) < 0; };
        if (take(weights.tapControl)) return tap(controlPoint());
        if (take(weights.tapAnywhere)) return tap(anywhere());
        if (take(weights.hold)) return hold(anywhere(), between(0.3, 3));
        if (take(weights.drag)) return drag(controlPoint(), anywhere());
        if (take(weights.key)) return key();
        if (take(weights.back)) {
            remember("back");
            pointer().back();
            return frame();
        }
        if (take(weights.wait)) return frames(between(0.5, 5));
        if (take(weights.away)) {
            const double seconds = below(4) == 0 ? between(3600, 3 * 86400) : between(5, 600);
            remember(fmt::format("away {:.0f}s", seconds));
            session_.away(seconds);
            return cameBack();
        }
        if (take(weights.quit)) {
            const double later = between(1, 120);
            remember(fmt::format("quit, started again {:.0f}s later", later));
            return start([this, later] { session_.relaunch(later, false); });
        }
        if (take(weights.kill)) {
            ++kills_;
            const double later = between(0, 60);
            remember(fmt::format("kill, started again {:.0f}s later", later));
            return start([this, later] { session_.kill(later, false); });
        }
        if (take(weights.clockBack)) {
            const double back = between(60, 2 * 86400);
            remember(fmt::format("quit, started again with the clock {:.0f}s back", back));
            return start([this, back] { session_.relaunch(-back, false); });
        }
        if (take(weights.clockJump)) return clockJump();
        return fault();
    }

    // The middle of a control that a touch would reach, or anywhere when none is shown.
    QPointF controlPoint()
    {
        Screen screen(session_.window(), session_.host());
        screen.settle();
        std::vector<QPointF> points;
        for (QQuickItem* control : screen.controls()) {
            if (screen.covered(control)) continue;
            if (const auto rect = screen.shownRect(control)) points.push_back(rect->center());
        }
        if (points.empty()) return anywhere();
        return points[static_cast<std::size_t>(below(static_cast<int>(points.size())))];
    }

    // What a touch at the point would reach, for the record of steps.
    std::string touched(QPointF point)
    {
        Screen screen(session_.window(), session_.host());
        screen.settle();
        QQuickItem* taker = screen.touchTakerAt(point);
        return taker ? Screen::describe(taker) : fmt::format("{:.0f},{:.0f}", point.x(), point.y());
    }

    void remember(std::string step)
    {
        recent_.push_back(fmt::format("{:.1f}s {}", played_, step));
        if (recent_.size() > stepsRecalled) recent_.pop_front();
    }

    void tap(QPointF point)
    {
        remember("tap " + touched(point));
        Pointer touch = pointer();
        touch.press(point);
        frame();
        touch.release(point);
        frame();
    }

    void hold(QPointF point, double seconds)
    {
        remember(fmt::format("hold {} {:.1f}s", touched(point), seconds));
        Pointer touch = pointer();
        touch.press(point);
        frames(seconds);
        touch.release(point);
        frame();
    }

    void drag(QPointF from, QPointF to)
    {
        remember(fmt::format("drag {} to {}", touched(from), touched(to)));
        constexpr int steps = 8;
        Pointer touch = pointer();
        touch.press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            touch.move(from + (to - from) * (static_cast<double>(i) / steps));
            frame();
        }
        touch.release(to);
        frame();
    }

    // Letters into whatever field has the focus, or a key that means nothing to the game.
    void key()
    {
        static const char* const words[] = {"Ayla", "x", "Brindle", "Zo 9", "Ωmega", ""};
        const char* word = words[below(std::size(words))];
        remember(*word ? fmt::format("type \"{}\"", word) : std::string("key Return"));
        if (*word)
            pointer().type(QString::fromUtf8(word));
        else
            pointer().key(Qt::Key_Return);
        frame();
    }

    // The clock set on or back while the game waits in the background, the way its owner would.
    void clockJump()
    {
        const double seconds = (below(2) == 0 ? -1 : 1) * between(60, 2 * 86400);
        remember(fmt::format("clock set {:+.0f}s", seconds));
        session_.setClock(seconds);
        frame();
    }

    void fault()
    {
        static const ServerFault faults[] = {ServerFault::Down, ServerFault::Slow, ServerFault::Refuse};
        fault_ = faults[below(std::size(faults))];
        faultLeft_ = between(5, 90);
        static const char* const names[] = {"down", "refuse", "slow"};
        remember(fmt::format("server {} for {:.0f}s", names[static_cast<int>(fault_) - 1], faultLeft_));
        applyFault();
    }

    // The fault at the boundary; with no game running (a start failed) the next start takes it.
    void applyFault()
    {
        try {
            session_.setFault(fault_);
        } catch (const NotAvailable&) {
        }
    }

    void tickFault(double seconds)
    {
        if (fault_ == ServerFault::Up) return;
        faultLeft_ -= seconds;
        if (faultLeft_ > 0) return;
        fault_ = ServerFault::Up;
        applyFault();
    }

    // Back from the background, the game's first frame starts it again after a long time away: the
    // login credits the report of the time away and the download brings it. That is a start like
    // any other, waited for before client and server are compared.
    void cameBack()
    {
        frame();
        if (!Session::atGameScene()) start([] {});
    }

    // A new start, played as a player waits for it: now and then a touch (Retry, say), and the
    // server's fault running out meanwhile. Only a start with the server up has to arrive.
    template <typename Begin>
    void start(Begin begin)
    {
        ++starts_;
        begin();
        double waitedUp = 0;
        while (!Session::atGameScene()) {
            if (waitedUp > startLimitSeconds)
                throw PlayFailure(fmt::format(
                    "a start with the server up did not reach its game scene in {} s", startLimitSeconds));
            if (below(4) == 0) tap(controlPoint());
            frames(startStepSeconds);
            if (fault_ == ServerFault::Up) waitedUp += startStepSeconds;
        }
        checkAgreement();
    }

    bool chestOnShow()
    {
        try {
            session_.game();
            const auto value = StateProbe::read("chestOnShow");
            return value.is_boolean() && value.get<bool>();
        } catch (const std::exception&) {
            return false;
        }
    }

    bool running()
    {
        try {
            session_.game();
            const auto value = StateProbe::read("running");
            return !value.is_boolean() || value.get<bool>();
        } catch (const std::exception&) {
            return false;
        }
    }

    // Starts again after a quit or a failed start; a game that cannot start twice in a row with
    // the server up ends the run.
    void restart()
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                const double later = between(1, 30);
                remember(fmt::format("started again {:.0f}s later", later));
                start([this, later] { session_.relaunch(later, false); });
                return;
            } catch (const PlayFailure& failure) {
                failed(failure, "starting again: ");
                fault_ = ServerFault::Up;
                applyFault();
            }
        }
        violations_ = violationLimit;
    }

    // What the server confirmed is what the game shows, once both have settled.
    void checkAgreement()
    {
        agreementDue_ = false;
        if (fault_ != ServerFault::Up) return;
        // A chest on show counts once the player closes it: the check waits for that.
        if (chestOnShow()) {
            agreementDue_ = true;
            return;
        }
        try {
            runner_.runLine(ScriptLine::parse(0, "expect agreed"));
        } catch (const NotAvailable&) {
        } catch (const PlayFailure& failure) {
            // A chest that came while the check settled is counted once it is closed.
            if (chestOnShow())
                agreementDue_ = true;
            else
                failed(failure);
        }
    }

    // A failure of a step. The log's line about a refusal that the server gave is counted with the
    // refusal, so that one refusal is one violation.
    void failed(const PlayFailure& failure, const std::string& context = {})
    {
        // The refusal came in the same step as its log line, whose failure ended the step.
        checkRefusals();
        const std::string what = failure.what();
        for (const std::string& code : refusedCodes_)
            if (what.find(logPrefix) == 0 && MonkeyChecks::names(what, code)) return;
        violation(context + what);
    }

    // Each request that the server refused by its own rules since the last step counts as a
    // violation: the service answered and said no, so the game asked for what the account does not
    // allow, and whatever waited on the answer is lost. None is excused. What the monkey does to the
    // service never reaches here: the fault switch answers "Refused" itself, and an outage, a slow
    // link, a kill or a quit lose or delay answers, which the game must ride out. Its clock jumps
    // are what an owner may do to the device, whose clock the server reads too: a game that asks
    // by a clock of its own for what the server's clock does not allow yet is at fault.
    void checkRefusals()
    {
        std::vector<ServerRefusal> given = std::move(refusals_);
        refusals_.clear();
        for (const ServerRefusal& refusal : given) {
            // An id answered again (a request sent again after an outage) is the one refusal.
            if (refusal.requestId != 0 && !refusedIds_.insert(refusal.requestId).second) continue;
            ++refusalCount_;
            refusedCodes_.insert(refusal.code);
            violation(
                fmt::format("the server refused {}: {} ({})", refusal.event, refusal.code, refusal.message));
        }
    }

    void checkState()
    {
        if (!running()) return;
        const nlohmann::ordered_json client = StateProbe::snapshot();
        const nlohmann::ordered_json server = session_.server() ? session_.server()->view() : nullptr;
        for (const char* key : balanceKeys) {
            for (const auto* side : {&client, &server}) {
                if (!side->is_object() || !side->contains(key)) continue;
                if (const std::string where = MonkeyChecks::negative((*side)[key], key, 0); !where.empty())
                    violation(fmt::format("{} {} is negative",
                                          side == &client ? "the game's" : "the server's", where));
            }
        }
        if (const std::string where = MonkeyChecks::notFinite(client, "state"); !where.empty())
            violation(where + " is not a finite number");
        checkShownNumbers();
    }

    // What the state holds is checked above; what the screen writes of it is checked here, once a
    // text, since a broken number stays on the screen for many steps.
    void checkShownNumbers()
    {
        for (const Screen::ShownText& shown : Screen(session_.window(), session_.host()).texts()) {
            if (!looksLikeBrokenNumber(shown.text)) continue;
            std::string text = shown.text.toStdString();
            if (brokenTexts_.insert(text).second) violation("the screen shows \"" + text + "\"");
        }
    }

    // The server comes back, the game starts once more and reaches its fight, and the saves are
    // whole.
    void finish()
    {
        fault_ = ServerFault::Up;
        applyFault();
        try {
            start([this] { session_.relaunch(5, false); });
            frames(settleSeconds);
            reachFight();
        } catch (const PlayFailure& failure) {
            failed(failure, "the fight is not reached again: ");
        }
        checkRefusals();
        for (const char* file : saveFiles)
            checkIntegrity(session_.dataFolder() / file);
        if (running()) {
            finalState_ = StateProbe::snapshot();
            finalState_["server"] = session_.server() ? session_.server()->view() : nullptr;
        }
    }

    // The player closes what stands over the fight until the battle runs again: the report of the
    // time away (or of the eclipse run that a quit cut short), which holds the battle until its
    // collect button, and the exit question, which "Play on" answers; else the back key.
    void reachFight()
    {
        for (double waited = 0; battleState() != "fight"; waited += 1) {
            if (waited > fightLimitSeconds)
                throw PlayFailure(
                    fmt::format("the battle stands at \"{}\" after {} s of closing what is shown",
                                battleState(), fightLimitSeconds));
            if (!tapShown("CollectWelcomeBack") && !tapShown("ExitNo")) {
                remember("back, to the fight");
                pointer().back();
            }
            frames(1);
            if (!running()) start([this] { session_.relaunch(1, false); });
        }
    }

    // Taps the named control where a player sees it and a touch would reach it; whether it did.
    bool tapShown(const char* name)
    {
        Screen screen(session_.window(), session_.host());
        screen.settle();
        for (QQuickItem* control : screen.controls()) {
            if (control->objectName() != QLatin1String(name) || screen.covered(control)) continue;
            if (const auto rect = screen.shownRect(control)) {
                tap(rect->center());
                return true;
            }
        }
        return false;
    }

    std::string battleState()
    {
        const auto value = StateProbe::has("battle") ? StateProbe::read("battle") : StateProbe::Value();
        return value.is_string() ? value.get<std::string>() : std::string("none");
    }

    // Whether the save is whole; a violation when it is not.
    bool checkIntegrity(const std::filesystem::path& file)
    {
        const std::string fault = MonkeyChecks::integrityFault(file);
        if (fault.empty()) return true;
        violation(fault);
        return false;
    }

    // Between two runs of the game: the saves are whole, and what the server confirmed to the old
    // game is what the next start will read. Its answers are written before they leave, so a kill
    // may lose an answer on its way but never the account's change.
    void checkSaved(const nlohmann::ordered_json& lastView)
    {
        bool whole = true;
        for (const char* file : saveFiles)
            whole = checkIntegrity(session_.dataFolder() / file) && whole;
        if (!whole || lastView.is_null()) return;
        nlohmann::ordered_json saved;
        try {
            saved = savedServerView(session_.dataFolder());
        } catch (const std::exception& e) {
            return violation(fmt::format("the server's save cannot be read: {}", e.what()));
        }
        if (const auto differences = MonkeyChecks::savedDifferences(lastView, saved))
            violation("what the server confirmed is not what it saved: " + *differences);
    }

    void violation(const std::string& what)
    {
        ++violations_;
        out_ << fmt::format("violation at {:.1f} min, step {}: {}\n", played_ / 60, actions_, what);
        for (const std::string& step : recent_)
            out_ << "    after " << step << "\n";
        out_.flush();
    }

    Session& session_;
    std::mt19937_64 random_;
    ScriptRunner runner_;
    std::ostream& out_;
    ServerFault fault_ = ServerFault::Up;
    double faultLeft_ = 0;
    double played_ = 0;
    int actions_ = 0;
    int kills_ = 0;
    int starts_ = 0;
    int violations_ = 0;
    int refusalCount_ = 0;
    // What the server refused since the last step, as it refused it.
    std::vector<ServerRefusal> refusals_;
    std::set<std::uint64_t> refusedIds_;
    std::set<std::string> refusedCodes_;
    std::set<std::string> brokenTexts_;
    // An agreement check put off while a chest was on show.
    bool agreementDue_ = false;
    nlohmann::ordered_json finalState_;
    std::deque<std::string> recent_;
};

} // namespace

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
    Run run(session, options.seed, out);
    run.play(options.minutes);
    const nlohmann::ordered_json line = run.record(options, options.minutes);
    // Flushed here: a sanitizer that finds leaks at exit ends the process before buffers are.
    out << line.dump() << std::endl;
    return line["violations"].get<int>() == 0 ? 0 : 1;
}
