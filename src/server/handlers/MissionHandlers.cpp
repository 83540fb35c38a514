/*
 * Settles mission rewards in two steps that share the account's list of pending rewards.
 * getMissionReward rolls a reward, stores it under its mission id and span, and answers with what
 * was rolled, without paying anything. mergeMissionReward must come later with the same id and
 * span: it takes the entry off the list and pays it into the profile, the relics or the runes. A
 * merge with no matching entry is refused, so a second merge of one roll pays nothing.
 */
#include "Handlers.h"

#include "LootAmounts.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "HeroKinds.h"
#include "MissionKinds.h"
#include "Rarity.h"
#include "Relics.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace server::handlers {

namespace {

using namespace rules::mission;

// Indexed by the reward type number, so the order must match the type constants. A reward of type
// Runes is answered under "Rune".
constexpr std::array<const char*, rewardTypeCount> answerKeys{"Gold",   "Mana", "Dust",
                                                              "Relics", "Gems", "Rune"};
// A weekly mission is worth four dailies, a monthly one twelve.
constexpr std::array<double, spanCount> spanFactor{1, 4, 12};
// The amount multipliers the mission table may send.
constexpr double minMult = 0.1;
constexpr double maxMult = 10;
// Dust grows with the stage: at stage 100 the base is 20 + 0.4 * 100 = 60, before multiplier and
// span.
constexpr double dustPerStage = 0.4;
constexpr double dustBase = 20;
constexpr double relicsBase = 5;
constexpr double gemsBase = 5;

// Mission id and span together are the key. The iterator is good only until the list next changes.
std::vector<PendingMissionReward>::iterator pendingOf(MissionRewards& rewards, int missionId, int span)
{
    return std::ranges::find_if(rewards.pending, [&](const PendingMissionReward& r) {
        return r.missionId == missionId && r.span == span;
    });
}

// Rounds down but pays at least 1: gems at multiplier 0.1 for a daily come to 5 * 0.1 = 0.5, which
// floors to 0 and is raised to 1. The amount is stored as text, which the merge parses back.
Record wholeAmount(double value)
{
    return Record{{"Amount", rules::numberText(std::max(1.0, std::floor(value)))}};
}

} // namespace

// Rolls the reward of a finished mission from its type, span and multiplier, and keeps it until it
// is merged. Mission ids recur from period to period, so a new roll replaces an unmerged one.
Record getMissionReward(EventContext& context)
{
    int missionId = context.integer("MissionId");
    int span = context.integer("Span");
    int type = context.integer("RewardType");
    auto mult = rules::parseNumberText(context.text("Mult"));
    if (!mult) throw Refusal(ErrorCode::WrongType, "The reward multiplier is not a number");
    PendingMissionReward reward{missionId, span, type, Record::object(), {}};
    const double factor = spanFactor[static_cast<std::size_t>(span)];
    const int stage = std::max(1, context.account.profile->highestStage);
    Chance& chance = context.chance();
    if (type == Runes) {
        // For a rune, Mult is a row number and not a factor. The cast drops a fraction, so the
        // floor test below is what refuses a value like 2.5.
        int row = static_cast<int>(*mult) - firstRuneRow;
        if (row < 0 || row >= static_cast<int>(runeRarities.size()) || *mult != std::floor(*mult))
            throw Refusal(ErrorCode::OutOfRange, "A rune reward names a rune row");
        reward.item = context.rules.runes.make(chance, runeRarities[static_cast<std::size_t>(row)]);
        reward.item["Id"] = "";
        // The id is drawn with the roll but kept outside the item, so this answer does not give it
        // away; the merge hands it out.
        reward.runeId = chance.hexId(runeIdDigits);
    } else {
        if (*mult < minMult || *mult > maxMult)
            throw Refusal(ErrorCode::OutOfRange, "The reward multiplier is out of range");
        // A weekly mission with multiplier 2 is worth 2 * 4 = 8, which makes 5 * 8 = 40 gems.
        const double worth = *mult * factor;
        ChestRecord unit = context.rules.chests.make(stage, rules::Rarity::Common);
        switch (type) {
        case Gold:
            reward.item = wholeAmount(unit.goldMax * worth);
            break;
        case Mana:
            reward.item = wholeAmount(unit.manaMax * worth);
            break;
        case Dust:
            reward.item = wholeAmount((dustBase + dustPerStage * stage) * worth);
            break;
        case Gems:
            reward.item = wholeAmount(gemsBase * worth);
            break;
        case Relics: {
            const auto& heroes = *context.account.heroes;
            const HeroRecord& hero =
                heroes[static_cast<std::size_t>(chance.between(0, static_cast<int>(heroes.size()) - 1))];
            // Relics carry their count as an integer, unlike the text of wholeAmount, and the
            // merge reads it as one.
            int count = static_cast<int>(std::max(1.0, std::floor(relicsBase * worth)));
            reward.item = Record{{"Rarity", "common"},
                                 {"HeroType", hero.name()},
                                 {"Item", Record{{"Rarity", "common"}, {"Amount", count}}}};
            break;
        }
        }
    }
    // Every refusal above comes before this edit, so a refused roll leaves the earlier pending
    // reward in place.
    MissionRewards& rewards = context.account.missions.edit();
    if (auto old = pendingOf(rewards, missionId, span); old != rewards.pending.end())
        rewards.pending.erase(old);
    rewards.pending.push_back(reward);
    return Record{{answerKeys[static_cast<std::size_t>(type)], reward.item}};
}

// Pays a kept mission reward into the account, once. A rune gets its id here, and the answer names it.
Record mergeMissionReward(EventContext& context)
{
    int missionId = context.integer("MissionId");
    int span = context.integer("Span");
    MissionRewards& rewards = context.account.missions.edit();
    auto found = pendingOf(rewards, missionId, span);
    if (found == rewards.pending.end())
        throw Refusal(ErrorCode::NotAllowed,
                      fmt::format("Mission {} of span {} has no reward to merge", missionId, span));
    // Moved out before the erase, which invalidates the iterator; the payment below works from
    // this local alone.
    PendingMissionReward reward = std::move(*found);
    rewards.pending.erase(found);
    Record answer = Record::object();
    auto value = [&] {
        return rules::parseNumberText(reward.item.at("Amount").get<std::string>()).value_or(0);
    };
    switch (reward.rewardType) {
    case Gold:
        context.account.profile.edit().gold += value();
        break;
    case Mana:
        context.account.profile.edit().mana += value();
        break;
    case Dust:
        context.account.profile.edit().dust += value();
        break;
    case Gems: {
        Profile& profile = context.account.profile.edit();
        profile.gems = addSaturated(profile.gems, static_cast<long long>(value()));
        break;
    }
    case Relics:
        // The relic key is built from the hero's phase at the merge, not at the roll: a hero in
        // phase 3 by now is paid under key number 2.
        if (const HeroRecord* hero = context.account.hero(reward.item.at("HeroType").get<std::string>()))
            if (int* count =
                    context.account.relics.edit().find(rules::relicKey(hero->name(), hero->phase - 1)))
                *count = addSaturated(*count, reward.item.at("Item").at("Amount").get<int>());
        break;
    case Runes: {
        RuneRecord rune;
        rune.id = reward.runeId;
        rune.serial = context.nextSerial();
        // The item's own Id stays out of the body, since the rune carries its id in a field of its
        // own.
        for (const auto& [key, field] : reward.item.items())
            if (key != "Id") rune.body[key] = field;
        context.account.putRune(std::move(rune));
        answer["Id"] = reward.runeId;
        break;
    }
    }
    return answer;
}

} // namespace server::handlers
