#include "Handlers.h"

#include "ChestLoot.h"
#include "LootAmounts.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "Eclipse.h"
#include "HeroKinds.h"
#include "Relics.h"
#include "RuneParameters.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace server::handlers {

namespace {

// A reward that grows with the stages a run reached: the base, and so much more for each stage.
int grown(const ServerTables& tables, const char* key, int stages)
{
    return static_cast<int>(std::floor(tables.number(key, 1) + tables.number(key, 2) * stages));
}

int manaFor(const ServerTables& tables, const Account& account, int stages)
{
    return std::max(1, account.profile->highestStage) * grown(tables, "eclipse.mana", stages);
}

rules::Rarity chestRarity(const ServerTables& tables, int stages)
{
    if (stages >= tables.integer("eclipse_rewards_chests_legendary_minimum")) return rules::Rarity::Legendary;
    if (stages >= tables.integer("eclipse_rewards_chests_epic_minimum")) return rules::Rarity::Epic;
    if (stages >= tables.integer("eclipse_rewards_chests_supreme_minimum")) return rules::Rarity::Supreme;
    if (stages >= tables.integer("eclipse_rewards_chests_rare_minimum")) return rules::Rarity::Rare;
    return rules::Rarity::Uncommon;
}

rules::eclipse::StagePrices prices(const ServerTables& tables)
{
    return {tables.integer("eclipse_10stages_gem_price"), tables.integer("eclipse_100stages_gem_price"),
            tables.integer("eclipse_1000stages_gem_price")};
}

int untilNext(const EclipseState& eclipse, std::int64_t nowMs)
{
    if (eclipse.nextAtMs <= nowMs) return 0;
    return static_cast<int>((eclipse.nextAtMs - nowMs + msPerSecond - 1) / msPerSecond);
}

// The start of a run, real or the tutorial's practice. The price is checked against the one the
// level-up popup shows from the same table, and taken here; the run counts from its start.
Record start(EventContext& context, bool practice)
{
    const ServerTables& tables = context.rules.tables;
    const Profile& profile = *context.account.profile;
    if (!context.account.eclipse->finished)
        throw Refusal(ErrorCode::NotAllowed, "an eclipse is running already");
    const int defaultStage = context.integer("DefaultStage");
    const int selected = context.integer("SelectedStage");
    const int price = context.integer("Price");
    if (!practice) {
        // The game's countdown runs ahead of this clock when the device's clock has gone back, as
        // this one then stands still: the answer names the wait left here, for the game to show.
        const int wait = untilNext(*context.account.eclipse, context.now());
        if (wait > 0 && profile.stage > rules::eclipse::readyAboveStage) return Record{{"UntilNext", wait}};
        if (!rules::eclipse::ready(wait, profile.stage))
            throw Refusal(ErrorCode::NotAllowed,
                          fmt::format("no eclipse yet: stage {}, {} s to wait", profile.stage, wait));
        const int expected = rules::eclipse::defaultRestartStage(
            tables.number("eclipse_gameplay_stages_skipped_percentage"), profile.stage);
        if (defaultStage != expected)
            throw Refusal(ErrorCode::NotAllowed,
                          fmt::format("the default restart stage is {}, not {}", expected, defaultStage));
        if (selected > std::max(profile.highestStage, profile.stage))
            throw Refusal(ErrorCode::NotAllowed, fmt::format("stage {} was never reached", selected));
    }
    const int quoted = rules::eclipse::restartPrice(defaultStage, selected, prices(tables));
    if (price != quoted)
        throw Refusal(ErrorCode::PriceMismatch,
                      fmt::format("stage {} costs {} gems, not {}", selected, quoted, price));
    payGems(context.account.profile.edit(), price, fmt::format("stage {}", selected));
    EclipseState& eclipse = context.account.eclipse.edit();
    eclipse.total += 1;
    eclipse.finished = false;
    eclipse.restartStage = selected;
    eclipse.tutorial = practice;
    return Record::object();
}

// The rewards of a run that reached `stages`: mana, dust, gems, relics for one of the heroes and
// the chests, each as the game reads a loot item.
Record rollRewards(EventContext& context, int stages)
{
    const ServerTables& tables = context.rules.tables;
    const Account& account = context.account;
    Record rewards = Record::array();
    rewards.push_back(Record{{"Mana", amount(manaFor(tables, account, stages))}});
    rewards.push_back(Record{{"Dust", amount(grown(tables, "eclipse.dust", stages))}});
    rewards.push_back(Record{{"Gems", amount(grown(tables, "eclipse.gems", stages))}});
    const auto& heroes = *account.heroes;
    if (!heroes.empty()) {
        const HeroRecord& hero = heroes[std::min(
            heroes.size() - 1, static_cast<std::size_t>(context.chance().uniform() * heroes.size()))];
        const int relics = grown(tables, "eclipse.relics", stages);
        rewards.push_back(
            Record{{"Relics", Record{{"Rarity", "common"},
                                     {"HeroType", hero.name()},
                                     {"Item", Record{{"Rarity", "common"}, {"Amount", relics}}}}}});
    }
    const int chests = std::max(1, grown(tables, "eclipse.chests", stages));
    const ChestRecord made =
        context.rules.chests.make(std::max(1, account.profile->highestStage), chestRarity(tables, stages));
    for (int k = 0; k < chests; ++k)
        rewards.push_back(
            Record{{"Chest", context.rules.chestLoot.roll(made, account, context.chance(),
                                                          context.chance().hexId(runeIdDigits))}});
    return rewards;
}

// Adds the rewards to the account. Chest gold is left to the game, which reports its gold once it
// has opened them, as for every chest.
void credit(EventContext& context, const Record& rewards)
{
    for (const Record& reward : rewards) {
        if (auto chest = reward.find("Chest"); chest != reward.end()) {
            ChestLoot::pay(context.account, *chest, context.nextSerial());
            continue;
        }
        Profile& profile = context.account.profile.edit();
        auto value = [](const Record& item) {
            return rules::parseNumberText(item.at("Amount").get<std::string>()).value_or(0);
        };
        if (reward.contains("Mana")) {
            const double mana = value(reward.at("Mana"));
            profile.mana += mana;
            profile.collectedMana += mana;
        } else if (reward.contains("Dust")) {
            profile.dust += value(reward.at("Dust"));
        } else if (reward.contains("Gems")) {
            profile.gems = addSaturated(profile.gems, static_cast<long long>(value(reward.at("Gems"))));
        } else if (auto relics = reward.find("Relics"); relics != reward.end()) {
            const HeroRecord* hero = context.account.hero(relics->at("HeroType").get<std::string>());
            if (!hero) continue;
            if (int* count =
                    context.account.relics.edit().find(rules::relicKey(hero->name(), hero->phase - 1)))
                *count = addSaturated(*count, relics->at("Item").at("Amount").get<int>());
        }
    }
}

// Every rune the account holds gets its next upgrade's gold price anew and keeps its level; the
// answer names each one as the game finds it, worn by its hero in its slot or in the inventory.
Record repriceRunes(EventContext& context)
{
    const rules::RuneParameters& table = context.rules.runeParameters;
    Record repriced = Record::array();
    const std::vector<std::shared_ptr<const RuneRecord>> held = context.account.runes->runes;
    for (const auto& stored : held) {
        RuneRecord rune = *stored;
        Record& body = rune.body;
        const double cost = rules::eclipse::runeUpgradeCostAfterRun(table, body.at("Stars").get<int>(),
                                                                    context.chance().uniform());
        body["UpgradeMultiplier"] = 0;
        body["UpgradeCost"]["Gold"] = rules::numberText(cost);
        Record entry{{"Id", rune.id},
                     {"UpgradeCost", rules::numberText(cost)},
                     {"Level", body.at("Level")},
                     {"Slot", body.at("Slot")}};
        if (!rune.hero.empty()) entry["Hero"] = rune.hero;
        repriced.push_back(std::move(entry));
        context.account.putRune(std::move(rune));
    }
    return repriced;
}

Record range(double min, double max)
{
    return Record{{"Min", min}, {"Max", max}};
}

} // namespace

Record eclipseGetPossibleRewards(EventContext& context)
{
    const ServerTables& tables = context.rules.tables;
    const Account& account = context.account;
    const int last = rules::eclipse::lastStage;
    Record response = Record::object();
    response["Mana"] = range(manaFor(tables, account, 1), manaFor(tables, account, last));
    response["Dust"] = range(grown(tables, "eclipse.dust", 1), grown(tables, "eclipse.dust", last));
    response["Gems"] = range(grown(tables, "eclipse.gems", 1), grown(tables, "eclipse.gems", last));
    response["Relics"] = range(grown(tables, "eclipse.relics", 1), grown(tables, "eclipse.relics", last));
    response["Perks"] = range(grown(tables, "eclipse.perks", 1), grown(tables, "eclipse.perks", last));
    return Record{{"Response", response}};
}

Record eclipseStart(EventContext& context)
{
    return start(context, false);
}

Record debugEclipseStart(EventContext& context)
{
    return start(context, true);
}

// The end of a run. It happens once and leaves the account as the game leaves itself: back at the
// chosen stage and wave 1 with no gold and empty chest slots, the party's skills at their rank's
// free levels, the rewards and perk points added and the cooldown started, the runes repriced. So
// a game that starts again before the answer comes finds the levels the run took away gone.
Record eclipseFinish(EventContext& context)
{
    EclipseState& eclipse = context.account.eclipse.edit();
    if (eclipse.finished) throw Refusal(ErrorCode::NotAllowed, "no eclipse is running");
    const int stages = std::clamp(context.integer("Stages"), 1, rules::eclipse::lastStage);
    const ServerTables& tables = context.rules.tables;

    // Before the rewards: a rune from a reward chest reaches the game with the price it was made with.
    Record runes = repriceRunes(context);
    Record rewards = rollRewards(context, stages);
    credit(context, rewards);
    const int perks = std::max(eclipse.tutorial ? 1 : 0, grown(tables, "eclipse.perks", stages));

    Profile& profile = context.account.profile.edit();
    profile.perkPoints = addSaturated(profile.perkPoints, perks);
    profile.stage = eclipse.restartStage;
    profile.wave = 1;
    profile.gold = 0;
    context.account.chests.edit().chests.clear();
    for (HeroRecord& hero : context.account.heroes.edit())
        hero.skillLevels = context.rules.heroes.freeLevels(hero);
    // The heroes on the bench lose their skill levels with the rest; each gets its rank's free ones
    // when it is swapped in.
    const HeroRecord unlearned = context.rules.newAccount.freshHero(0);
    for (HeroRecord& benched : context.account.bench.edit())
        benched.skillLevels = unlearned.skillLevels;

    const std::int64_t now = context.now();
    eclipse.nextAtMs =
        now + static_cast<std::int64_t>(tables.integer("eclipse_time_to_next_eclipse")) * msPerSecond;
    eclipse.finished = true;
    eclipse.tutorial = false;
    return Record{{"Response", Record{{"Reward", rewards},
                                      {"PerksToEachHero", perks},
                                      {"UntilNext", untilNext(eclipse, now)},
                                      {"Runes", std::move(runes)}}}};
}

} // namespace server::handlers
