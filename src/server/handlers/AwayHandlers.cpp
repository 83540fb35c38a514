#include "Handlers.h"

#include "LootAmounts.h"
#include "Refusal.h"
#include "Rulebook.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace server::handlers {

namespace {

constexpr int wavesPerStage = 5;
constexpr int bossEvery = 5;
constexpr int secondsPerHour = 3600;
// The chests found while away are of the early kind.
constexpr rules::Rarity awayChestRarity = rules::Rarity::Common;
// The charge comes last, so that it can be left out of the draw.
constexpr std::array<const char*, 5> skillBoosts{"damage", "crit", "critdamage", "cooldown", "charge"};

double growing(const ServerTables& tables, const char* key, int stage)
{
    return tables.number(key, 1) * std::pow(tables.number(key, 2), std::max(0, stage));
}

// What the time away pays: each stage passed at its own stage, then the stages' worth of time
// spent on the stage where the party stopped, with the part of the stage under way.
double over(const ServerTables& tables, const char* key, int from, int passed, double heldStages)
{
    double sum = 0;
    for (int s = from; s < from + passed; ++s)
        sum += growing(tables, key, s);
    return std::floor(sum + growing(tables, key, from + passed) * heldStages);
}

double reportedAmount(const Record& item)
{
    return rules::parseNumberText(item.at("Amount").get<std::string>()).value_or(0);
}

// Adds one loot item of the report to the account.
void credit(Profile& profile, const std::string& kind, double value)
{
    if (kind == "Mana") {
        profile.mana += value;
        profile.collectedMana += value;
    } else if (kind == "Dust") {
        profile.dust += value;
    } else if (kind == "Gems") {
        profile.gems = addSaturated(profile.gems, static_cast<long long>(value));
    }
}

Record bonus(double factor, const char* desc)
{
    return Record{{"weight", 1}, {"koef", factor}, {"desc", desc}};
}

// Chests found while away go into free owned slots, lowest first, each a loot item of the report;
// those that find no free slot are not kept.
void findChests(EventContext& context, int count, int stage, Record& loot)
{
    auto& chests = context.account.chests.edit().chests;
    for (int k = 0; k < count; ++k) {
        const std::optional<int> slot = freeChestSlot(context.account);
        if (!slot) break;
        ChestRecord chest = context.rules.chests.make(stage, awayChestRarity);
        chest.slot = *slot;
        chests.push_back(chest);
        loot.push_back(Record{
            {"Chest", Record{{"Rarity", rules::rarityWord(awayChestRarity)}, {"Slots", Record::array()}}}});
    }
}

// The boosts an ad may add to the report, each only where it has something to boost. The loot
// item it boosts is drawn now and kept with the report's loot, for the ad's answer to pay.
Record adBoosts(EventContext& context, int stages, bool goldCame, const Record& loot)
{
    const ServerTables& tables = context.rules.tables;
    Account& account = context.account;
    Record boosts = Record::object();
    const double progressFactor = tables.number("away.boost.progress");
    if (static_cast<int>(progressFactor * stages) >= 1)
        boosts["progress"] = bonus(progressFactor, "welcome.boost.stages");
    if (goldCame) boosts["gold"] = bonus(tables.number("away.boost.gold"), "welcome.boost.gold");
    AwayReport& report = account.away.edit();
    report = AwayReport{};
    std::vector<int> boostable;
    for (std::size_t k = 0; k < loot.size(); ++k)
        if (!loot[k].contains("Chest")) boostable.push_back(static_cast<int>(k));
    if (!boostable.empty()) {
        report.boostSlot = boostable[static_cast<std::size_t>(
            context.chance().between(0, static_cast<int>(boostable.size()) - 1))];
        report.boostFactor = tables.number("away.boost.loot");
        Record lootBoost = bonus(report.boostFactor, "welcome.boost.loot");
        lootBoost["slot_id"] = report.boostSlot;
        boosts["loot"] = lootBoost;
    }
    const auto& heroes = *account.heroes;
    if (!heroes.empty()) {
        const HeroRecord& hero = heroes[static_cast<std::size_t>(
            context.chance().between(0, static_cast<int>(heroes.size()) - 1))];
        // A charge is offered only to a hero with its active skill learned and a charge slot still
        // empty after the time away filled them; the game adds it and the next report tells of it.
        const bool roomForCharge =
            hero.skillLevels[activeSkillId] >= 0 && hero.chargesLeft < hero.chargeSlots;
        const int choices = static_cast<int>(skillBoosts.size()) - (roomForCharge ? 0 : 1);
        const char* type = skillBoosts[static_cast<std::size_t>(context.chance().between(0, choices - 1))];
        Record skill = bonus(tables.number(fmt::format("away.boost.{}", type)), "");
        skill["desc"] = fmt::format("welcome.boost.{}", type);
        skill["type"] = type;
        boosts["skills"] = Record{{std::string(hero.name()), skill}};
    }
    report.loot = loot;
    return boosts;
}

} // namespace

// The report of time away, credited as it is made: the game shows it and pays nothing itself. It
// counts from the last event the account acted on, up to a cap; none comes before the first eclipse
// or while one is unfinished, and less than five minutes away earns nothing. Loot items, with the
// chest cell, take the loot slots the player owns; gold always comes.
Record creditAway(EventContext& context)
{
    const ServerTables& tables = context.rules.tables;
    Account& account = context.account;
    const EclipseState& eclipse = *account.eclipse;
    if (eclipse.total == 0 || !eclipse.finished) return Record::object();
    const std::int64_t seen = account.counters->latestSeenMs;
    const std::int64_t awayMs = context.now() - seen;
    if (seen <= 0 || awayMs < tables.integer("away.minimum.seconds") * msPerSecond) return Record::object();

    const int seconds =
        static_cast<int>(std::min<std::int64_t>(awayMs / msPerSecond, tables.integer("away.cap.seconds")));
    const int perStage = tables.integer("away.seconds.per.stage");
    const int stages = seconds / perStage;
    const double partial = static_cast<double>(seconds % perStage) / perStage;
    Profile& profile = account.profile.edit();
    const int from = profile.stage;
    // Time away wins back the ground the party has won before, and only so many stages beyond it:
    // a record set while away would be a wall the party has never beaten in play.
    const int reach = std::max(from, profile.highestStage + tables.integer("away.stages.above.highest"));
    const int passed = std::min(stages, reach - from);
    const double held = stages - passed + partial;

    const double gold = over(tables, "away.gold", from, passed, held);
    profile.gold += gold;
    profile.collectedGold += gold;

    // The loot cells in the order they are filled, as far as the loot slots go.
    const int lootSlots = account.slots->loot;
    Record loot = Record::array();
    auto offer = [&](const char* kind, double value) {
        if (value < 1 || static_cast<int>(loot.size()) >= lootSlots) return;
        loot.push_back(Record{{kind, amount(value)}});
        credit(profile, kind, value);
    };
    const double mana = over(tables, "away.mana", from, passed, held);
    offer("Mana", mana);
    offer("Dust", over(tables, "away.dust", from, passed, held));
    offer("Gems", std::floor(tables.number("away.gems.per.hour") * seconds / secondsPerHour));

    const int chestCount = stages / tables.integer("away.chest.stages");
    if (chestCount > 0 && static_cast<int>(loot.size()) < lootSlots)
        findChests(context, chestCount, std::max(1, from + passed), loot);

    profile.stage = from + passed;
    if (passed > 0) profile.wave = 1;
    profile.highestStage = std::max(profile.highestStage, profile.stage);

    // Bosses of the stages passed, as far as the boss slots go.
    Record bosses = Record::array();
    for (int s = from + 1; s <= from + passed && static_cast<int>(bosses.size()) < account.slots->bosses; ++s)
        if (s % bossEvery == 0) bosses.push_back(fmt::format("Stage {}", s));

    // Active-skill charges, one an hour, into the charge slots still empty.
    Record skills = Record::object();
    const int charges = seconds / tables.integer("away.charge.seconds");
    for (HeroRecord& hero : account.heroes.edit()) {
        const int earned = std::clamp(charges, 0, hero.chargeSlots - hero.chargesLeft);
        if (earned <= 0) continue;
        hero.chargesLeft += earned;
        skills[std::string(hero.name())] = Record(static_cast<std::size_t>(earned), 1);
    }

    const Record boosts = adBoosts(context, passed, gold > 0, loot);

    return Record{
        {"progress", Record{{"gold", rules::numberText(gold)},
                            {"mana", rules::numberText(loot.empty() || !loot[0].contains("Mana") ? 0 : mana)},
                            {"waves", passed * wavesPerStage},
                            {"stages", passed}}},
        {"loot", loot},
        {"ad_bonuses", boosts},
        {"skills", skills},
        {"bosses", bosses}};
}

// An ad's boost of the report's loot item: that item once more by the boost's factor, once.
Record adBonusApply(EventContext& context)
{
    const std::string& type = context.text("Type");
    if (type != "Loot")
        throw Refusal(ErrorCode::NotAllowed, fmt::format("a {} boost is the game's own", type));
    const int slot = context.record("Config").at("SlotId").get<int>();
    AwayReport& report = context.account.away.edit();
    if (report.boostSlot < 0 || slot != report.boostSlot || report.boostUsed ||
        slot >= static_cast<int>(report.loot.size()))
        throw Refusal(ErrorCode::NotAllowed, fmt::format("loot cell {} has no boost on offer", slot));
    Record& cell = report.loot[static_cast<std::size_t>(slot)];
    const std::string kind = cell.begin().key();
    const double before = reportedAmount(cell.begin().value());
    const double after = std::floor(before * report.boostFactor);
    credit(context.account.profile.edit(), kind, after - before);
    cell[kind] = amount(after);
    report.boostUsed = true;
    return Record{{"Response", Record{{"Type", "Loot"}, {"Loot", report.loot}}}};
}

} // namespace server::handlers
