#include "Saves.h"

#include "CommandLine.h"
#include "PlayFailure.h"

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

void Saves::prepare(const std::string& name, Session&)
{
    requireKnown(name);
    if (name == "new") return;
    // TODO(saves): early (stage 12, three heroes), mid (stage 120, six heroes, runes, chests, one
    // eclipse done) and late (stage 950, top tiers), written through the embedded server.
    throw NotAvailable(fmt::format("the {} save needs the game server and the game's state, which this build "
                                   "does not have yet; only new is available",
                                   name));
}
