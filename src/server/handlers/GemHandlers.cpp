#include "Handlers.h"

#include "Refusal.h"

#include <fmt/format.h>

namespace server::handlers {

void payGems(Profile& profile, int gems, std::string_view what)
{
    if (gems > profile.gems)
        throw Refusal(ErrorCode::NotEnoughGems,
                      fmt::format("{} costs {} gems; the account has {}", what, gems, profile.gems));
    profile.gems -= gems;
}

// Gems spent on a purpose the game names itself (a rename, an ad, a bulk journey); the game takes
// them from its own balance on success.
Record gemsDecrease(EventContext& context)
{
    payGems(context.account.profile.edit(), context.integer("Amount"), "the game's purchase");
    return Record::object();
}

} // namespace server::handlers
