#include "EventOptions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using enum EventBlocking;
constexpr auto never = EventRetry::Never;

constexpr EventOptions plain(std::string_view key, EventBlocking blocking = No)
{
    return EventOptions{key, blocking, 5, never, {}, {}, false};
}
constexpr EventOptions logged(std::string_view key, std::string_view prefix, EventBlocking blocking = No,
                              bool ping = false)
{
    return EventOptions{key, blocking, 5, never, {}, prefix, ping};
}
constexpr EventOptions guarded(std::string_view key, std::string_view guard, std::string_view prefix = {},
                               bool ping = false)
{
    return EventOptions{key, No, 5, never, guard, prefix, ping};
}

constexpr bool ping = true;

constexpr EventOptions reading(EventOptions row)
{
    row.read = true;
    return row;
}

constexpr EventOptions outlivingScene(EventOptions row)
{
    row.failureOutlivesScene = true;
    return row;
}

constexpr EventOptions credited(EventOptions row)
{
    row.creditedAlready = true;
    return row;
}

constexpr EventOptions payingGold(EventOptions row)
{
    row.paysGold = true;
    return row;
}

constexpr std::array events{
    // Heroes, perks and runes.
    logged("HeroBuy", "HeroBuy: ", No, ping),
    plain("HeroRankUp", Yes),
    logged("HeroRankUpPriceGet", "HeroRankUpPriceGet: "),
    plain("HeroSwap"),
    plain("ActiveSkillCast"),
    plain("PerkRankup", Yes),
    plain("PerkReset"),
    plain("RuneEquip", Yes),
    plain("RuneUnequip", Yes),
    plain("RuneUpgrade", Yes),
    plain("RuneRankUp", Yes),
    // A refusal gives back free reroll points, which live on the device alone.
    outlivingScene(plain("RuneReroll")),
    plain("RuneIdentifyProperty", Yes),
    // Shop, purchases and rewards.
    logged("GemsDecrease", "GemsDecrease: "),
    logged("SlotBuy", "SlotBuy: ", No, ping),
    logged("DropBuy", "DropBuy: ", No, ping),
    guarded("EssentialBuy", "EssentialBuy"),
    reading(guarded("GetShop", "GetShop", "GetShop: ")),
    logged("ClaimDailyReward", "ClaimDailyReward: "),
    logged("MultiplierChange", "MultiplierChange: "),
    logged("BonusClaim", "ClaimBonus: "),
    logged("AdBonusApply", "AdBonusApply: "),
    plain("MergeAdReward", Yes),
    plain("GiveStuff"),
    guarded("ExchangeGetPrice", "ExchangeGetPrice", "ExchangeGetPrice error\n"),
    guarded("Exchange", "Exchange", "Exchange error\n"),
    // Chests.
    guarded("ChestOpen", "ChestOpen", "ChestOpen: ", ping),
    guarded("ChestBuy", "ChestBuy", {}, ping),
    guarded("ChestStartUnlock", "ChestStartUnlock"),
    EventOptions{"ChestUnlock", Yes, 5, never, {}, {}, ping},
    // Read at every start and waited for; it is tried again until it gets through.
    reading(EventOptions{"ChestGetSlots", WhenAsked, 5, EventRetry::Always, {}, {}, false}),
    guarded("DebugAddChest", "DebugDropChest", {}, ping),
    // World-map buildings.
    reading(logged("MapGet", "MapGet: ")),
    guarded("BuildingCollect", "BuildingCollect"),
    guarded("BuildingCollectAll", "BuildingCollectAll"),
    guarded("BuildingUpgrade", "BuildingUpgrade"),
    guarded("BuildingUpgradeFinish", "UpgradeReady"),
    guarded("BuildingUpgradeSpeedUp", "BuildingUpgradeSpeedUp"),
    // The eclipse.
    plain("EclipseGetPossibleRewards", Yes),
    logged("EclipseStart", "EclipseStart error\n", Yes),
    logged("DebugEclipseStart", "EclipseStartFake error\n", Yes),
    logged("EclipseFinish", "EclipseFinish error\n", Yes),
    // Journeys, missions, tutorial rewards and the Merlin bonus. A journey start is the one event
    // whose answer is expected within a second. A start or a claim may pay a chest, gold and all.
    payingGold(EventOptions{"StartJourney", Yes, 1, never, {}, {}, false}),
    plain("SpeedupJourney", Yes),
    payingGold(plain("ClaimJourneyReward", Yes)),
    plain("GetMissionReward", Yes),
    plain("MergeMissionReward", Yes),
    plain("MergeTutorialGems", Yes),
    plain("MergeMerlinBonus"),
    // Reports.
    logged("Ping", "Ping: "),
    plain("NotifyError"),
    // Stage loot: blocking and retried only in the tutorial's forced drops. The fight has shown and
    // counted a drop before its merge leaves, so the service's own failure of one sends it again.
    EventOptions{"GetEnemyStageLoot", WhenAsked, 5, EventRetry::WhenAsked, {}, {}, false},
    plain("GetGoblinStageLoot"),
    credited(EventOptions{"MergeEnemyDropLoot", Yes, 5, EventRetry::WhenAsked, {}, {}, false}),
    credited(EventOptions{"MergeGoblinDropLoot", Yes, 5, EventRetry::WhenAsked, {}, {}, false}),
};

} // namespace

const EventOptions& eventOptions(std::string_view key)
{
    auto found = std::ranges::find(events, key, &EventOptions::key);
    if (found == events.end()) throw std::invalid_argument(fmt::format("{} is no event of the game", key));
    return *found;
}

std::span<const EventOptions> allEventOptions()
{
    return events;
}
