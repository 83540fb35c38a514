#include "Handlers.h"

#include "Refusal.h"

#include <fmt/format.h>

namespace server::handlers {

// Gems spent on a purpose the game names itself (a rename, an ad, a bulk journey); the game takes
// them from its own balance on success.
Record gemsDecrease(EventContext& context)
{
    int amount = context.integer("Amount");
    Profile& profile = context.account.profile.edit();
    if (amount > profile.gems)
        throw Refusal(ErrorCode::NotEnoughGems,
                      fmt::format("{} gems are asked for; the account has {}", amount, profile.gems));
    profile.gems -= amount;
    return Record::object();
}

} // namespace server::handlers
