#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include <fmt/format.h>

#include <cmath>

namespace server::handlers {

// Pays one step of the tutorial's reward popup, once: the step's gems come from the tutorial
// table, and the answer carries the account's new gem total and the step's reward.
Record mergeTutorialGems(EventContext& context)
{
    const int step = context.integer("Id");
    Profile& profile = context.account.profile.edit();
    const std::vector<double> rewards = context.rules.tables.numbers("tutorial.reward.gems");
    if (step >= static_cast<int>(profile.tutorialGems.size()) || step >= static_cast<int>(rewards.size()))
        throw Refusal(ErrorCode::OutOfRange, fmt::format("the tutorial has no reward step {}", step));
    // The answer names the step's reward beside the new total: the game adds the reward to what it
    // shows, since the total leaves out what it credited meanwhile for requests still behind this one.
    const int reward = static_cast<int>(std::lround(rewards[static_cast<std::size_t>(step)]));
    // A step paid already pays nothing more; it answers as it did, so that a game whose first answer
    // was lost can still mark the step paid and credit it once.
    if (profile.tutorialGems[static_cast<std::size_t>(step)])
        return Record{{"Gems", profile.gems}, {"Reward", reward}};
    if (reward > context.rules.limits.gems - profile.gems)
        throw Refusal(ErrorCode::OutOfRange, "the gem balance would overflow");
    profile.tutorialGems[static_cast<std::size_t>(step)] = true;
    profile.gems += reward;
    return Record{{"Gems", profile.gems}, {"Reward", reward}};
}

} // namespace server::handlers
