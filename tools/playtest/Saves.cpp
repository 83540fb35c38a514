#include "Saves.h"

#include "Clocks.h"
#include "CommandLine.h"
#include "DataFolder.h"
#include "PlayFailure.h"
#include "Server.h"
#include "Session.h"
#include "TextResources.h"

#include "HeroKinds.h"

#include <fmt/format.h>

#include <algorithm>

const std::vector<std::string>& Saves::names()
{
    static const std::vector<std::string> all{"new", "early", "mid", "late"};
    return all;
}

void Saves::requireKnown(const std::string& name)
{
    if (std::find(names().begin(), names().end(), name) == names().end())
        throw UsageError(fmt::format("no save \"{}\": the saves are new, early, mid and late", name));
}

namespace {

// Stage 12 with three heroes, a first eclipse behind it, and the means for a hero, a star and a perk.
void early(server::Account& account)
{
    server::Profile& profile = account.profile.edit();
    profile.stage = 12;
    profile.highestStage = 12;
    profile.gold = 8000;
    profile.collectedGold = 20000;
    profile.mana = 3000;
    profile.collectedMana = 5000;
    profile.gems = 300;
    profile.perkPoints = 3;
    account.eclipse.edit().total = 1;
    server::HeroRecord celeste = account.heroes->back();
    celeste.type = *rules::heroType("Celeste");
    account.heroes.edit().push_back(celeste);
    *account.relics.edit().find("Arthur_Bronze") = 60;
}

void writeAccount(Session& session, const std::function<void(server::Account&)>& prepare)
{
    server::ServerOptions options;
    options.folder = platform::prepareFolder(session.dataFolder());
    options.tables = [](const std::string& table) { return TextResources::read("config/server/" + table); };
    options.wallClock = [] { return engine::Clocks::current().wallMilliseconds(); };
    server::Server server(options);
    server.createPreparedAccount(prepare);
}

} // namespace

void Saves::prepare(const std::string& name, Session& session)
{
    requireKnown(name);
    if (name == "new") return;
    if (name == "early") {
        writeAccount(session, early);
        return;
    }
    // TODO(feature): mid (stage 120, six heroes, runes, chests, one eclipse done) and late (stage
    // 950, top tiers), written through the embedded server.
    throw NotAvailable(fmt::format("the {} save needs the game server and the game's state, which this build "
                                   "does not have yet; new and early are available",
                                   name));
}
