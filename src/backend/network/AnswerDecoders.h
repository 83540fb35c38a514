#pragma once
// Turns the records of the service's answers into the game's own: loot items, chests with their
// cards, chest slots, journey rewards, the shop, the eclipse's rewards. A required key that is
// missing or mistyped, or a key that names no kind of loot, throws, and the caller's failure path
// takes over: an answer the game cannot read is never taken for a success.

#include "EventResults.h"
#include "OfflineBonusesData.h"
#include "RewardChest.h"
#include "ServiceClient.h"
#include "ShopData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace AnswerDecoders {

using Item = OfflineBonusesData::Item;

// One loot item of the kind that `key` names; none for a null value.
Item lootItem(std::string_view key, const platform::Record& value);
std::shared_ptr<OfflineBonusesData::Rune> rune(const platform::Record& value);
// A chest with its cards; a card of no known kind is logged and left out.
std::shared_ptr<OfflineBonusesData::Chest> chest(const platform::Record& record);
// A chest slot as the chest screens keep it.
RewardChest chestSlot(const platform::Record& record);
// A list of rewards: "Chest" keys give chests, every other key a loot item, in order.
std::vector<Item> rewardList(const platform::Record& list);
// The rewards of a journey slot from its list; a later record of a kind replaces an earlier one.
OfflineBonusesData::JourneySlotRewards journeyRewards(const platform::Record& list);
// The shop from a "GetShop" answer's "Shop" record.
ShopData shop(const platform::Record& shop);
// A bundle's picture names as the art names them: "arthur2" is "Arthur_02", "dark forest" "dark_forest".
std::string heroPictureName(std::string name);
std::string backgroundName(std::string name);
// What an ad bonus granted: the amount of the loot at the slot for the loot bonus, else 0.
double bonusApplied(int slotNumber, const platform::ServiceAnswer& answer);
// The eclipse's rewards by name, in the answer's order; empty without "Response".
PossibleRewards possibleRewards(const platform::ServiceAnswer& answer);
// Everything of an eclipse's end, read whole before any of it is applied.
EclipseRewardData eclipseReward(const platform::ServiceAnswer& answer);

// The script data, when the answer has any.
const platform::Record* scriptData(const platform::ServiceAnswer& answer);
// The value under a key that must be there, null allowed.
const platform::Record& value(const platform::Record& record, std::string_view key);
// The child of a record that must be there and not be null.
const platform::Record& child(const platform::Record& record, std::string_view key);
int integer(const platform::Record& record, std::string_view key);
const std::string& text(const platform::Record& record, std::string_view key);
// A number carried as text ("Gold": "120.5").
double numberText(const platform::Record& record, std::string_view key);

} // namespace AnswerDecoders
