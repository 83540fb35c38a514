#include "Saves.h"

#include "SaveAccounts.h"

#include "Bootstrap.h"

#include "Clocks.h"
#include "CommandLine.h"
#include "Main.h"
#include "PlayFailure.h"
#include "Preferences.h"
#include "RateGameManager.h"
#include "Server.h"
#include "Session.h"
#include "SpecialOfferTip.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace {

// A finished tutorial: the saves start in a running fight with no lesson and no popup open.
constexpr int tutorialFinished = 1000;
constexpr const char* tutorialKey = "TutorialStage";
constexpr const char* maxStageKey = "MaxStage";
constexpr const char* preferencesFile = "preferences.db";
constexpr int runesSaveFreeRerolls = 8;

} // namespace

const std::vector<std::string>& Saves::names()
{
    static const std::vector<std::string> all{
        "new",    "early",    "mid",   "late",   "boss",   "rankup", "boss20",     "boss30",
        "boss40", "climb",    "alone", "runes",  "evolve", "runed",  "broke",      "frugal",
        "cast",   "partners", "pair",  "rating", "wall",   "back",   "rating-back"};
    return all;
}

std::string Saves::listed()
{
    const std::vector<std::string>& all = names();
    std::string text = all.front();
    for (std::size_t i = 1; i < all.size(); ++i)
        text += (i + 1 == all.size() ? " and " : ", ") + all[i];
    return text;
}

void Saves::requireKnown(const std::string& name)
{
    if (std::find(names().begin(), names().end(), name) == names().end())
        throw UsageError(fmt::format("no save \"{}\": the saves are {}", name, listed()));
}

void Saves::prepare(const std::string& name, Session& session, std::optional<int> tutorialStage,
                    std::optional<int> runes)
{
    requireKnown(name);
    if (name == "new" && !tutorialStage) return;
    {
        server::ServerOptions options;
        options.folder = session.dataFolder();
        options.tables = Bootstrap::serverTables();
        options.wallClock = [] { return engine::Clocks::current().wallMilliseconds(); };
        options.seed = session.seed();
        server::Server server(std::move(options));
        // A new save is only the account, so that its first login does not wipe the step below.
        server.prepareAccount([&](server::Account& account, const server::Rulebook& rules) {
            SaveAccounts::fill(name, account, rules, session.seed(), tutorialStage, runes);
        });
    }
    platform::Preferences preferences(session.dataFolder() / preferencesFile);
    preferences.setInt(tutorialKey, tutorialStage.value_or(tutorialFinished));
    // The highest stage is the game's own record, kept beside the account's.
    if (name != "new") preferences.setInt(maxStageKey, SaveAccounts::highestStage(name));
    if (name != "new") {
        // A save that has been played has seen today's special offers.
        preferences.setText(SpecialOfferTip::lastShownKey, std::to_string(SpecialOfferTip::localTicks()));
        preferences.setInt(SpecialOfferTip::dayKey, SpecialOfferTip::dayOfMonth());
        preferences.setInt(SpecialOfferTip::openingsKey, SpecialOfferTip::openingsPerDay);
    }
    // The game's own mark of a finished eclipse run, which the rating question waits for.
    if (name == "rating" || name == "rating-back") preferences.setInt(RateGameManager::eclipseFinishedKey, 1);
    // The runes save has won free rerolls beyond the least that every start tops them up to.
    if (name == "runes") preferences.setText(Main::freeRerollsKey, std::to_string(runesSaveFreeRerolls));
    preferences.flush();
}
