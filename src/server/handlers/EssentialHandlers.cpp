#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include <fmt/format.h>

#include <string>

namespace server::handlers {

namespace {

struct Essential
{
    const char* word;
    int Profile::*level;
    // The highest level a card sells; buying it takes the level one past.
    int topLevel;
    // The game sends the Locksmith's card one up from the level it shows.
    int sentAbove;
};

constexpr Essential liberator{"liberator", &Profile::liberatorLevel, 6, 0};
constexpr Essential locksmith{"locksmith", &Profile::locksmithLevel, 11, 1};

const Essential& essentialNamed(const std::string& name)
{
    if (name == "Liberator") return liberator;
    if (name == "Locksmith") return locksmith;
    throw Refusal(ErrorCode::NotAllowed, fmt::format("{} is no essential", name));
}

} // namespace

// The next level of an essential, for the price of the level the card showed. A card of another
// level than the account's is a repeat or out of order, and is refused.
Record essentialBuy(EventContext& context)
{
    const Essential& essential = essentialNamed(context.text("Name"));
    const int shown = context.integer("Id") - essential.sentAbove;
    Profile& profile = context.account.profile.edit();
    int& level = profile.*essential.level;
    if (shown != level)
        throw Refusal(ErrorCode::SlotOutOfOrder,
                      fmt::format("the {} is at level {}, not {}", essential.word, level, shown));
    if (level > essential.topLevel)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("the {} is at its highest level", essential.word));
    const int price = context.rules.tables.integer(
        fmt::format("shop.chests.essentials.{}{}.gem.price", essential.word, level));
    payGems(profile, price, fmt::format("the {}", essential.word));
    ++level;
    return Record::object();
}

} // namespace server::handlers
