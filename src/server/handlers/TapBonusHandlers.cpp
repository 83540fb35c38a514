#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include <fmt/format.h>

#include <algorithm>

namespace server::handlers {

namespace {

constexpr int timedGoldBonus = 0;
constexpr int gemsBonus = 1;
constexpr int chestTimeBonus = 3;
constexpr int journeyTimeBonus = 4;

// The amounts the tap bonus table grants for a kind; anything else is refused.
void checkAmount(const ServerTables& tables, std::string_view key, int amount)
{
    const std::vector<double> allowed = tables.numbers(key);
    if (std::ranges::find(allowed, static_cast<double>(amount)) == allowed.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("{} is no tap bonus amount of {}", amount, key));
}

// Hurries a chest on: an unlocking one loses time off its clock, a waiting one off its unlock time.
void shortenChest(EventContext& context, int slot, int seconds)
{
    ChestList& list = context.account.chests.edit();
    auto chest = std::ranges::find(list.chests, slot, &ChestRecord::slot);
    if (chest == list.chests.end()) return;
    if (!chest->unlockStarted) {
        chest->unlockSeconds = std::max(0, chest->unlockSeconds - seconds);
        return;
    }
    // Moving the start back is the same as the clock having run longer; never past the end.
    const std::int64_t earliest =
        context.now() - static_cast<std::int64_t>(chest->unlockSeconds) * msPerSecond;
    chest->unlockStartedMs = std::max(earliest, chest->unlockStartedMs - seconds * msPerSecond);
}

void shortenJourney(EventContext& context, int id, int seconds)
{
    JourneyState& state = context.account.journeys.edit();
    auto journey = std::ranges::find(state.running, id, &RunningJourney::id);
    if (journey == state.running.end()) return;
    journey->endsAtMs = std::max(context.now(), journey->endsAtMs - seconds * msPerSecond);
}

} // namespace

// A tap bonus the game earned: gems are paid, a time bonus hurries on the chest or journey the
// game names, a timed gold bonus is remembered for the gold buildings. Only the amounts of the tap bonus
// table are taken; a time bonus with nothing to hurry on succeeds and changes nothing.
Record mergeMerlinBonus(EventContext& context)
{
    const int type = context.integer("Type");
    const int amount = context.integer("Amount");
    const ServerTables& tables = context.rules.tables;
    switch (type) {
    case timedGoldBonus: {
        checkAmount(tables, "merlinbonus.gold", amount);
        const std::vector<double> spans = tables.numbers("merlinbonus.gold.seconds");
        const double seconds = spans.empty() ? 0 : *std::ranges::max_element(spans);
        settleGoldBoost(context);
        BuildingBook& book = context.account.buildings.edit();
        book.goldBoost = amount;
        book.goldBoostFromMs = context.now();
        book.goldBoostUntilMs = context.now() + static_cast<std::int64_t>(seconds) * msPerSecond;
        break;
    }
    case gemsBonus: {
        checkAmount(tables, "merlinbonus.gems", amount);
        Profile& profile = context.account.profile.edit();
        profile.gems = std::min(context.rules.limits.gems, profile.gems + amount);
        break;
    }
    case chestTimeBonus:
        checkAmount(tables, "merlinbonus.chest.seconds", amount);
        if (context.has("Id")) shortenChest(context, context.integer("Id"), amount);
        break;
    case journeyTimeBonus:
        checkAmount(tables, "merlinbonus.journey.seconds", amount);
        if (context.has("Id")) shortenJourney(context, context.integer("Id"), amount);
        break;
    default:
        throw Refusal(ErrorCode::NotAllowed, fmt::format("{} is no tap bonus the service grants", type));
    }
    return Record::object();
}

// A cast of a hero's active skill; the service only checks that the hero is the player's.

} // namespace server::handlers
