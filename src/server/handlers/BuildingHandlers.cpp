#include "Handlers.h"

#include "Refusal.h"
#include "Rulebook.h"

#include "NumberText.h"
#include "WireNumbers.h"
#include "WorldMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace server::handlers {

namespace {

// A collection may round its figure differently from the server's count.
constexpr double amountTolerance = 1e-6;

// The slack a claimed amount gets against the server's own figure: the game's rounding, and the
// text it travels as, whose 15 digits may round a full store of 8E+34 up past the store itself.
double allowance(double figure)
{
    return amountTolerance + std::abs(figure) * rules::numberTextRounding;
}

using rules::BuildingKind;

double secondsSince(std::int64_t fromMs, std::int64_t nowMs)
{
    return static_cast<double>(std::max<std::int64_t>(0, nowMs - fromMs)) / msPerSecond;
}

const rules::BuildingLevel& levelRow(EventContext& context, int id, int level)
{
    const rules::BuildingLevel* row = context.rules.worldMap.find(id, level);
    if (!row) throw Refusal(ErrorCode::OutOfRange, fmt::format("Building {} has no level {}", id, level));
    return *row;
}

BuildingRecord& builtAndIdle(EventContext& context, int id)
{
    BuildingRecord& building = context.account.buildings.edit().edit(id);
    if (building.level < 1) throw Refusal(ErrorCode::NotAllowed, fmt::format("Building {} is not built", id));
    if (building.upgrading)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Building {} is being upgraded", id));
    return building;
}

BuildingRecord& upgradingBuilding(EventContext& context, int id)
{
    BuildingRecord& building = context.account.buildings.edit().edit(id);
    if (!building.upgrading)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Building {} is not upgrading", id));
    return building;
}

// The upgrade is over: the next level stands, and it produces from now on, unboosted.
void finishUpgrade(BuildingRecord& building, std::int64_t now)
{
    building.level += 1;
    building.upgrading = false;
    building.sinceMs = now;
    building.boostedGold = 0;
}

// Pays one collection of a building: the amount the game counted, which the server's own count,
// with slack for the clocks and times the game's gold or mana coefficient, must cover; never more
// than the store holds. A timed building pays its fixed amount once its cycle is
// done; relics go to the hero the game picked.
// The coefficient a collection is counted with is the account's own bought one for its resource; the
// game's figure is only checked against it, so that it cannot raise what a building pays.
double collectionCoef(const EventContext& context, int id, double claimed)
{
    const std::string_view resource = rules::buildingResource(id);
    const double own = resource == "gold"   ? context.account.shop->goldCoef
                       : resource == "mana" ? context.account.shop->manaCoef
                                            : 1.0;
    return std::min(claimed, own);
}

constexpr auto clockSlackMs = static_cast<std::int64_t>(rules::buildingClockSlackSeconds * msPerSecond);

// What a gold building made more under the timed gold bonus since it was last emptied: its make in
// the part of the bonus's span (widened by `slackMs` each way) that falls after `sinceMs`.
double boostedExtra(const EventContext& context, const BuildingBook& book, int id, int level,
                    std::int64_t sinceMs, std::int64_t now, std::int64_t slackMs)
{
    if (rules::buildingResource(id) != "gold" || rules::buildingKind(id) != BuildingKind::collectible ||
        book.goldBoost <= 1)
        return 0;
    const std::int64_t from = std::max(sinceMs, book.goldBoostFromMs - slackMs);
    const std::int64_t until = std::min(now, book.goldBoostUntilMs + slackMs);
    if (until <= from) return 0;
    return context.rules.worldMap.produced(id, level, secondsSince(from, until)) * (book.goldBoost - 1) *
           context.account.shop->goldCoef;
}

void collect(EventContext& context, int id, double amount, double claimedCoef, const std::string* hero)
{
    const rules::WorldMapTable& table = context.rules.worldMap;
    const double coef = collectionCoef(context, id, claimedCoef);
    std::int64_t now = context.now();
    BuildingRecord& building = builtAndIdle(context, id);
    double counted = table.produced(id, building.level,
                                    secondsSince(building.sinceMs, now) + rules::buildingClockSlackSeconds);
    Profile& profile = context.account.profile.edit();
    switch (rules::buildingKind(id)) {
    case BuildingKind::portal:
        throw Refusal(ErrorCode::NotAllowed, "The portal makes nothing to collect");
    case BuildingKind::collectible: {
        const double made = counted * coef + building.boostedGold +
                            boostedExtra(context, *context.account.buildings, id, building.level,
                                         building.sinceMs, now, clockSlackMs);
        const double limit = std::min(made, table.maximumGoods(id, building.level));
        if (amount < 0 || amount > limit + allowance(limit))
            throw Refusal(ErrorCode::NotAllowed,
                          fmt::format("Building {} has not made {} yet", id, rules::numberText(amount)));
        break;
    }
    case BuildingKind::timeToCollect:
        if (counted < table.timeToCollect(id, building.level))
            throw Refusal(ErrorCode::NotAllowed, fmt::format("Building {} has not finished its cycle", id));
        const double goods = table.maximumGoods(id, building.level);
        if (std::abs(amount - goods) > allowance(goods))
            throw Refusal(ErrorCode::PriceMismatch, fmt::format("Building {} pays another amount", id));
        break;
    }
    std::string_view resource = rules::buildingResource(id);
    if (resource == "gold")
        profile.gold += amount;
    else if (resource == "mana")
        profile.mana += amount;
    else if (resource == "dust")
        profile.dust += amount;
    else if (resource == "gems")
        profile.gems += static_cast<int>(std::floor(amount));
    else if (resource == "relics") {
        if (!hero) throw Refusal(ErrorCode::MissingAttribute, "Relics need the hero they are for");
        int* count = context.account.relics.edit().find(*hero);
        if (!count) throw Refusal(ErrorCode::NotAllowed, fmt::format("No relics are kept under {}", *hero));
        *count += static_cast<int>(amount);
    }
    // Crystals are shown to the player and not kept.
    building.sinceMs = now;
    building.boostedGold = 0;
}

double paidAmount(const Record& text)
{
    auto amount = text.is_string() ? rules::parseNumberText(text.get<std::string>()) : std::nullopt;
    if (!amount) throw Refusal(ErrorCode::WrongType, "The amount is not a number");
    return *amount;
}

} // namespace

void settleGoldBoost(EventContext& context)
{
    const std::int64_t now = context.now();
    BuildingBook& book = context.account.buildings.edit();
    for (BuildingRecord& building : book.buildings)
        if (building.level > 0 && !building.upgrading)
            building.boostedGold +=
                boostedExtra(context, book, building.id, building.level, building.sinceMs, now, 0);
}

// Every building as the server counts it: the level, and either the upgrade's seconds (at least 1,
// so that the game knows it runs) or what it has made: a collectible's store, a timed building's
// seconds into its cycle.
Record mapGet(EventContext& context)
{
    const rules::WorldMapTable& table = context.rules.worldMap;
    std::int64_t now = context.now();
    Record buildings = Record::array();
    for (int id = 1; id <= rules::buildingCount; ++id) {
        const BuildingRecord* found = context.account.buildings->find(id);
        BuildingRecord building = found ? *found : BuildingRecord{id};
        int passed = 0;
        double generated = 0;
        if (building.upgrading) {
            int duration =
                table.find(id, building.level + 1) ? table.find(id, building.level + 1)->upgradeSeconds : 0;
            passed = std::clamp(static_cast<int>(secondsSince(building.upgradeStartedMs, now)), 1,
                                std::max(1, duration));
        } else if (building.level > 0) {
            generated = table.produced(id, building.level, secondsSince(building.sinceMs, now));
            // A store holds what it made at the account's coefficient and under the timed gold bonus.
            if (rules::buildingKind(id) == BuildingKind::collectible)
                generated =
                    std::min(generated * collectionCoef(context, id, HUGE_VAL) + building.boostedGold +
                                 boostedExtra(context, *context.account.buildings, id, building.level,
                                              building.sinceMs, now, 0),
                             table.maximumGoods(id, building.level));
        }
        buildings.push_back(Record{{"Id", id},
                                   {"Type", std::string(rules::buildingResource(id))},
                                   {"Level", building.level},
                                   {"Upgrading", building.upgrading},
                                   {"UpgradeTimePassed", passed},
                                   {"GeneratedResources", generated}});
    }
    return Record{{"Response", Record{{"buildings", std::move(buildings)}}}};
}

Record buildingCollect(EventContext& context)
{
    std::optional<std::string> hero;
    if (context.has("Hero")) hero = context.text("Hero");
    double coef = context.has("Coef") ? context.numberText("Coef") : 1;
    collect(context, context.integer("Id"), context.numberText("Amount"), coef, hero ? &*hero : nullptr);
    return Record::object();
}

// Several collections at once, all or none.
Record buildingCollectAll(EventContext& context)
{
    for (const Record& item : context.record("Buildings")) {
        std::optional<std::string> hero;
        if (item.contains("Hero")) hero = item["Hero"].get<std::string>();
        double coef = item.contains("Coef") ? paidAmount(item["Coef"]) : 1;
        collect(context, item["Id"].get<int>(), paidAmount(item["Amount"]), coef, hero ? &*hero : nullptr);
    }
    return Record::object();
}

// Builds or upgrades to the next level: the stage must be reached, and the price is taken now.
Record buildingUpgrade(EventContext& context)
{
    int id = context.integer("Id");
    BuildingRecord& building = context.account.buildings.edit().edit(id);
    if (building.upgrading)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Building {} is being upgraded", id));
    if (building.level >= rules::maxBuildingLevel)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("Building {} is at its last level", id));
    const rules::BuildingLevel& next = levelRow(context, id, building.level + 1);
    const rules::BuildingLevel& gate = levelRow(context, id, std::max(1, building.level));
    Profile& profile = context.account.profile.edit();
    if (profile.highestStage < gate.unlockStage)
        throw Refusal(ErrorCode::NotAllowed,
                      fmt::format("Building {} opens at stage {}", id, gate.unlockStage));
    if (next.currency == "Gems") {
        payGems(profile, static_cast<int>(std::nearbyint(next.price)), "the upgrade");
    } else {
        double* balance = next.currency == "Mana"   ? &profile.mana
                          : next.currency == "Dust" ? &profile.dust
                                                    : &profile.gold;
        if (*balance < next.price)
            throw Refusal(next.currency == "Mana" ? ErrorCode::NotEnoughMana : ErrorCode::NotEnoughGold,
                          fmt::format("Not enough {} for the upgrade", next.currency));
        *balance -= next.price;
    }
    building.upgrading = true;
    building.upgradeStartedMs = context.now();
    return Record::object();
}

// Ends an upgrade whose time is up, once.
Record buildingUpgradeFinish(EventContext& context)
{
    int id = context.integer("Id");
    std::int64_t now = context.now();
    BuildingRecord& building = upgradingBuilding(context, id);
    const rules::BuildingLevel& next = levelRow(context, id, building.level + 1);
    if (secondsSince(building.upgradeStartedMs, now) + rules::buildingClockSlackSeconds < next.upgradeSeconds)
        throw Refusal(ErrorCode::NotAllowed, fmt::format("The upgrade of building {} is not done", id));
    finishUpgrade(building, now);
    return Record::object();
}

// Ends an upgrade at once for the gems the game showed, which must cover what its time left is
// worth (the game's clock may be a little ahead).
Record buildingUpgradeSpeedUp(EventContext& context)
{
    int id = context.integer("Id");
    int price = context.integer("Price");
    std::int64_t now = context.now();
    BuildingRecord& building = upgradingBuilding(context, id);
    const rules::BuildingLevel& next = levelRow(context, id, building.level + 1);
    int left = next.upgradeSeconds - static_cast<int>(secondsSince(building.upgradeStartedMs, now));
    double least = rules::buildingSpeedUpGems(std::max(0, left - rules::buildingClockSlackSeconds));
    if (price < least) throw Refusal(ErrorCode::PriceMismatch, "The speed-up costs more than that");
    payGems(context.account.profile.edit(), price, "the upgrade's speed-up");
    finishUpgrade(building, now);
    return Record::object();
}

} // namespace server::handlers
