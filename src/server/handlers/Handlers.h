#pragma once
// The handlers of the events the server plays, one for each event, in a file for each family. Each
// works on the draft of its event and returns the answer's script data, or throws a Refusal.

#include "EventContext.h"
#include "Record.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace server::handlers {

// The clock of the records counts milliseconds.
inline constexpr std::int64_t msPerSecond = 1000;
// A new rune's id: this many hexadecimal digits.
inline constexpr std::size_t runeIdDigits = 24;

// The whole seconds from now until a moment, a part of a second counted whole; none once it passed.
inline int wholeSecondsUntil(std::int64_t atMs, std::int64_t nowMs)
{
    return static_cast<int>(std::max<std::int64_t>(0, (atMs - nowMs + msPerSecond - 1) / msPerSecond));
}

// The lowest owned chest slot that holds no chest; none when every one does.
inline std::optional<int> freeChestSlot(const Account& account)
{
    const auto& chests = account.chests->chests;
    for (int slot = 0; slot < account.slots->chests; ++slot)
        if (std::ranges::find(chests, slot, &ChestRecord::slot) == chests.end()) return slot;
    return std::nullopt;
}

// Takes a price in gems from the account, or refuses when it holds fewer; `what` names what they
// pay for, in the refusal.
void payGems(Profile& profile, int gems, std::string_view what);

// State and error reports.
Record ping(EventContext& context);
Record notifyError(EventContext& context);

// Heroes.
Record heroBuy(EventContext& context);
Record heroRankUp(EventContext& context);
Record heroRankUpPriceGet(EventContext& context);
Record heroSwap(EventContext& context);
Record activeSkillCast(EventContext& context);

// Perks.
Record perkRankup(EventContext& context);
Record perkReset(EventContext& context);

// Exchange quotes.
Record exchangeGetPrice(EventContext& context);

// Gems.
Record gemsDecrease(EventContext& context);

// Ad rewards and the rating gift.
Record mergeAdReward(EventContext& context);
Record giveStuff(EventContext& context);

// The essentials.
Record essentialBuy(EventContext& context);

// Tutorial rewards.
Record mergeTutorialGems(EventContext& context);
// Runes.
Record runeEquip(EventContext& context);
Record runeUnequip(EventContext& context);
Record runeUpgrade(EventContext& context);
Record runeRankUp(EventContext& context);
Record runeIdentifyProperty(EventContext& context);
Record runeReroll(EventContext& context);

// Store purchases.
Record storePurchase(EventContext& context);

// The shop: its record, slots, the monthly card's daily gems, the purchase bonus and exchanges.
Record getShop(EventContext& context);
Record slotBuy(EventContext& context);
Record claimDailyReward(EventContext& context);
Record multiplierChange(EventContext& context);
Record bonusClaim(EventContext& context);
Record exchange(EventContext& context);

// The vendor's deals: the cards the shop record lists (renewed here when their time is up), and
// their purchases.
Record vendorDeals(EventContext& context);
Record chestBuy(EventContext& context);
Record dropBuy(EventContext& context);

// Chests.
Record chestGetSlots(EventContext& context);
Record chestStartUnlock(EventContext& context);
Record chestUnlock(EventContext& context);
Record chestOpen(EventContext& context);
Record debugAddChest(EventContext& context);

// Stage and goblin loot.
Record getEnemyStageLoot(EventContext& context);
Record getGoblinStageLoot(EventContext& context);
Record mergeEnemyDropLoot(EventContext& context);
Record mergeGoblinDropLoot(EventContext& context);

// Journeys.
Record startJourney(EventContext& context);
Record speedupJourney(EventContext& context);
Record claimJourneyReward(EventContext& context);
// The tap bonus.
Record mergeMerlinBonus(EventContext& context);

// World-map buildings.
Record mapGet(EventContext& context);
Record buildingCollect(EventContext& context);
Record buildingCollectAll(EventContext& context);
Record buildingUpgrade(EventContext& context);
Record buildingUpgradeFinish(EventContext& context);
Record buildingUpgradeSpeedUp(EventContext& context);
// Banks what the timed gold bonus's span made more in each gold building, before a new span begins.
void settleGoldBoost(EventContext& context);

// The eclipse.
Record eclipseGetPossibleRewards(EventContext& context);
Record eclipseStart(EventContext& context);
Record debugEclipseStart(EventContext& context);
Record eclipseFinish(EventContext& context);

// Time away: the report credited at login, and the ad's boost of it.
Record creditAway(EventContext& context);
Record adBonusApply(EventContext& context);

// Missions.
Record getMissionReward(EventContext& context);
Record mergeMissionReward(EventContext& context);

} // namespace server::handlers
