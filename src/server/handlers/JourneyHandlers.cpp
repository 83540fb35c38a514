#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include "HeroKinds.h"
#include "Journeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server::handlers {

namespace {

// The game counts a journey down on its own clock; a claim this early still counts as on time.
constexpr std::int64_t clockSlackMs = 3 * msPerSecond;

const rules::JourneyRow& journeyRow(EventContext& context, int id)
{
    const rules::JourneyRow* row = context.rules.journeys.find(id);
    if (!row) throw Refusal(ErrorCode::OutOfRange, fmt::format("There is no journey {}", id));
    return *row;
}

bool contains(const std::vector<int>& list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

std::vector<RunningJourney>::iterator running(JourneyState& state, int id)
{
    return std::ranges::find(state.running, id, &RunningJourney::id);
}

int secondsLeft(const RunningJourney& journey, std::int64_t nowMs)
{
    std::int64_t left = std::max<std::int64_t>(0, journey.endsAtMs - nowMs);
    return static_cast<int>((left + msPerSecond - 1) / msPerSecond);
}

// The seated heroes must be the player's, each once, none away already, meeting the journey's
// stars and requirements within its seats.
void checkParty(EventContext& context, const rules::JourneyRow& journey, const std::vector<int>& party)
{
    if (static_cast<int>(party.size()) > journey.seats)
        throw Refusal(ErrorCode::NotAllowed, "More heroes than the journey has seats");
    int stars = 0;
    for (std::size_t i = 0; i < party.size(); ++i) {
        const HeroRecord* hero = context.account.hero(rules::heroName(party[i]));
        if (!hero) throw Refusal(ErrorCode::HeroNotOwned, fmt::format("Hero {} is not owned", party[i]));
        if (std::count(party.begin(), party.end(), party[i]) > 1)
            throw Refusal(ErrorCode::DuplicateHero, "A hero sits in two seats");
        for (const RunningJourney& away : context.account.journeys->running)
            if (contains(away.heroes, party[i]))
                throw Refusal(ErrorCode::NotAllowed, "A hero is away on another journey");
        // Six stars a phase, and the star rank; records count phases from 1.
        stars += 6 * (hero->phase - 1) + hero->stars;
    }
    if (stars < journey.starReq) throw Refusal(ErrorCode::NotAllowed, "The party has too few stars");
    if (!rules::meetsRequirements(journey.requirements, party))
        throw Refusal(ErrorCode::NotAllowed, "The party does not meet the journey's requirements");
}

Record journeyAnswer(const Record& rewards)
{
    return Record{{"Journey", Record{{"Rewards", rewards}}}};
}

} // namespace

// A short journey is over at once: its rewards are credited now and it takes no slot. An empty
// party is the bulk completion of a short one. A long journey takes a slot; its rewards are rolled
// now and paid at the claim. The fee is taken as far as the gold goes.
Record startJourney(EventContext& context)
{
    int id = context.integer("JourneyId");
    const rules::JourneyRow& journey = journeyRow(context, id);
    std::vector<int> party;
    for (const Record& hero : context.record("Heroes"))
        if (int type = hero.get<int>(); type >= 0) party.push_back(type);

    const JourneyState& state = *context.account.journeys;
    // Read only: the draft's first edit copies the section, and an iterator into the copy is never
    // the end of the original.
    if (contains(state.finished, id) ||
        std::ranges::find(state.running, id, &RunningJourney::id) != state.running.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Journey {} is done or under way", id));
    if (party.empty() && !journey.isShort())
        throw Refusal(ErrorCode::NotAllowed, "Only short journeys are completed without heroes");
    if (!party.empty()) checkParty(context, journey, party);
    if (!journey.isShort() && static_cast<int>(state.running.size()) >= context.account.slots->journeys)
        throw Refusal(ErrorCode::NotAllowed, "Every journey slot is taken");

    Profile& profile = context.account.profile.edit();
    profile.gold = std::max(0.0, profile.gold - journey.cost);
    Record rewards = context.rules.journeys.roll(journey, context.account, context.chance());
    JourneyState& edited = context.account.journeys.edit();
    if (journey.isShort()) {
        JourneyRules::credit(context.account, rewards);
        JourneyRules::complete(edited, id);
    } else {
        edited.running.push_back(
            RunningJourney{id, party, context.now() + journey.seconds * msPerSecond, rewards});
    }
    return journeyAnswer(rewards);
}

// Finishes a running journey now for the gems the game showed, never more, and answers what it
// took: the game's countdown may run a little ahead of this clock. The game's count falls behind
// the time left here when the device's clock has gone back, as this clock then stands still: a
// price shown below what that time is worth is not taken, and the answer names the time left, for
// the game to show with its price.
Record speedupJourney(EventContext& context)
{
    int id = context.integer("JourneyId");
    int shown = context.integer("Price");
    const std::vector<RunningJourney>& away = context.account.journeys->running;
    auto journey = std::ranges::find(away, id, &RunningJourney::id);
    if (journey == away.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Journey {} is not under way", id));
    std::int64_t now = context.now();
    int left = secondsLeft(*journey, now);
    if (shown < rules::journeySpeedUpGems(secondsLeft(*journey, now + clockSlackMs)))
        return Record{{"TimeLeft", left}};
    int gems = std::min(shown, rules::journeySpeedUpGems(left));
    payGems(context.account.profile.edit(), gems, "the journey's speed-up");
    JourneyState& state = context.account.journeys.edit();
    auto edited = running(state, id);
    edited->endsAtMs = std::min(edited->endsAtMs, now);
    return Record{{"Gems", gems}};
}

// Pays a finished journey's rewards and frees its slot and heroes. One not over yet by this clock
// is answered with its time left, which the game shows in place of its own count.
Record claimJourneyReward(EventContext& context)
{
    int id = context.integer("Id");
    const std::vector<RunningJourney>& away = context.account.journeys->running;
    auto found = std::ranges::find(away, id, &RunningJourney::id);
    if (found == away.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Journey {} is not under way", id));
    std::int64_t now = context.now();
    if (found->endsAtMs > now + clockSlackMs) return Record{{"TimeLeft", secondsLeft(*found, now)}};
    JourneyState& state = context.account.journeys.edit();
    auto journey = running(state, id);
    Record rewards = journey->rewards;
    state.running.erase(journey);
    JourneyRules::credit(context.account, rewards);
    JourneyRules::complete(state, id);
    return journeyAnswer(rewards);
}

} // namespace server::handlers
