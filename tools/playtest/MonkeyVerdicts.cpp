// What the monkey checks: after every step, after every start, between two runs and at the end.

#include "MonkeyRun.h"

#include "LookCheck.h"
#include "MonkeyChecks.h"
#include "PlayFailure.h"
#include "Pointer.h"
#include "Saves.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "ScriptLine.h"
#include "Session.h"
#include "StateProbe.h"

#include <QtQuick/QQuickWindow>
#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace {

// Longer than any time-out or reconnect cycle of the game, so that a settled game is compared.
constexpr double settleSeconds = 8;
// How long a player back at the game may take to close what stands over the fight.
constexpr double fightLimitSeconds = 60;
// What can never be negative, in the client's state and the server's view: every number under
// these keys (the relics by kind, the heroes' stars and charges among them). A skill level may be
// -1, for a skill not learned yet.
const char* const balanceKeys[] = {"gold", "mana", "dust", "gems", "perkPoints", "relics", "heroes"};
// How the log watch begins its report of an error line.
constexpr std::string_view logPrefix = "error in the log: ";
// The saves that every start opens; each must pass SQLite's integrity check.
const char* const saveFiles[] = {"account.db", "preferences.db"};

} // namespace

// What the server confirmed is what the game shows, once both have settled.
void MonkeyRun::checkAgreement()
{
    agreementDue_ = false;
    if (mood_.fault != ServerFault::Up) return;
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
void MonkeyRun::failed(const PlayFailure& failure, const std::string& context)
{
    // The refusal came in the same step as its log line, whose failure ended the step.
    checkRefusals();
    const std::string what = failure.what();
    for (const std::string& code : refusals_.codes)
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
void MonkeyRun::checkRefusals()
{
    std::vector<ServerRefusal> given = std::move(refusals_.fresh);
    refusals_.fresh.clear();
    for (const ServerRefusal& refusal : given) {
        // An id answered again (a request sent again after an outage) is the one refusal.
        if (refusal.requestId != 0 && !refusals_.ids.insert(refusal.requestId).second) continue;
        ++tally_.refusals;
        refusals_.codes.insert(refusal.code);
        violation(
            fmt::format("the server refused {}: {} ({})", refusal.event, refusal.code, refusal.message));
    }
}

void MonkeyRun::checkState()
{
    if (!running()) return;
    const nlohmann::ordered_json client = StateProbe::snapshot();
    const nlohmann::ordered_json server = session_.server() ? session_.server()->view() : nullptr;
    for (const char* key : balanceKeys) {
        for (const auto* side : {&client, &server}) {
            if (!side->is_object() || !side->contains(key)) continue;
            if (const std::string where = MonkeyChecks::negative((*side)[key], key, 0); !where.empty())
                violation(
                    fmt::format("{} {} is negative", side == &client ? "the game's" : "the server's", where));
        }
    }
    if (const std::string where = MonkeyChecks::notFinite(client, "state"); !where.empty())
        violation(where + " is not a finite number");
    checkShownNumbers();
}

// What the state holds is checked above; what the screen writes of it is checked here, once a
// text, since a broken number stays on the screen for many steps.
void MonkeyRun::checkShownNumbers()
{
    for (const Screen::ShownText& shown : Screen(session_.window(), session_.host()).texts()) {
        if (!looksLikeBrokenNumber(shown.text)) continue;
        std::string text = shown.text.toStdString();
        if (brokenTexts_.insert(text).second) violation("the screen shows \"" + text + "\"");
    }
}

// The server comes back, the game starts once more and reaches its fight, and the saves are
// whole.
void MonkeyRun::finish()
{
    mood_.fault = ServerFault::Up;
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
void MonkeyRun::reachFight()
{
    for (double waited = 0; battleState() != "fight"; waited += 1) {
        if (waited > fightLimitSeconds)
            throw PlayFailure(fmt::format("the battle stands at \"{}\" after {} s of closing what is shown",
                                          battleState(), fightLimitSeconds));
        if (!tapShown("CollectWelcomeBack") && !tapShown("ExitNo")) {
            remember("back, to the fight");
            pointer().back();
        }
        frames(1);
        if (!running()) start([this] { session_.relaunch(1, false); });
    }
}

std::string MonkeyRun::battleState()
{
    const auto value = StateProbe::has("battle") ? StateProbe::read("battle") : StateProbe::Value();
    return value.is_string() ? value.get<std::string>() : std::string("none");
}

// Whether the save is whole; a violation when it is not.
bool MonkeyRun::checkIntegrity(const std::filesystem::path& file)
{
    const std::string fault = MonkeyChecks::integrityFault(file);
    if (fault.empty()) return true;
    violation(fault);
    return false;
}

// Between two runs of the game: the saves are whole, and what the server confirmed to the old
// game is what the next start will read. Its answers are written before they leave, so a kill
// may lose an answer on its way but never the account's change.
void MonkeyRun::checkSaved(const nlohmann::ordered_json& lastView)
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
