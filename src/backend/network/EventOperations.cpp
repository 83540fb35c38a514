// The event operations of NetworkHelper, family by family. Each says only its attributes and how
// its answer is read; the queueing options, the connection test, the logged, guarded and retried
// failures and the follow-up state report come from the event's row of the options table.

#include "NetworkHelper.h"

#include "AnswerDecoders.h"
#include "GameServices.h"
#include "Globals.h"
#include "InGameTutorial.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkClient.h"
#include "TutorialManager.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace {

using Call = NetworkHelper::EventCall;
using Record = platform::Record;
namespace decode = AnswerDecoders;

// The tutorial stages at which an event carries "Tutorial" = 1.
constexpr int runeUpgradeTutorialFirst = 62;
constexpr int runeUpgradeTutorialSecond = 63;
constexpr int runeRankUpTutorial = 65;
constexpr int runeIdentifyTutorial = 67;
constexpr int chestUnlockTutorial = 28;
// The daily gems of the shop: a fixed reward the answer does not repeat.
constexpr int dailyRewardGems = 150;

NetworkHelper::Decode plain(NetworkHelper::Success onSuccess)
{
    return [onSuccess](const platform::ServiceAnswer&) { return onSuccess; };
}

// Decodes the answer into a value and hands it on; decoding throws for a malformed answer.
template <class T, class Decoder>
NetworkHelper::Decode decoded(std::function<void(T)> onSuccess, Decoder decoder)
{
    return [onSuccess, decoder](const platform::ServiceAnswer& answer) -> std::function<void()> {
        T value = decoder(answer);
        if (!onSuccess) return nullptr;
        return [onSuccess, value = std::move(value)] { onSuccess(value); };
    };
}

void send(Call call)
{
    NetworkHelper::queueEvent(std::move(call));
}

Call event(std::string_view key, NetworkHelper::Decode decode, NetworkHelper::Failure onFailed)
{
    Call call(key);
    call.decode = std::move(decode);
    call.onFailed = std::move(onFailed);
    return call;
}

void addTutorialFlag(Call& call, std::initializer_list<int> stages)
{
    const int stage = TutorialManager::tutorialStage();
    for (int s : stages)
        if (s == stage) {
            call.attributes.add("Tutorial", 1);
            return;
        }
}

// A failure callback that takes no text.
NetworkHelper::Failure withoutText(NetworkHelper::Success onFail)
{
    if (!onFail) return nullptr;
    return [onFail](const std::string&) { onFail(); };
}

// A single-precision value as its shortest text, which reads back as the same float.
std::string floatText(float value)
{
    if (!std::isfinite(value)) return rules::numberText(static_cast<double>(value));
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : rules::numberText(static_cast<double>(value));
}

std::shared_ptr<OfflineBonusesData::Rune> runeUnder(const platform::ServiceAnswer& answer, const char* key)
{
    auto found = answer.scriptData.find(key);
    if (found == answer.scriptData.end() || found->is_null()) return nullptr;
    return decode::rune(*found);
}

OfflineBonusesData::JourneySlotRewards journeyAnswer(const platform::ServiceAnswer& answer)
{
    const Record& journey = decode::child(answer.scriptData, "Journey");
    auto rewards = journey.find("Rewards");
    if (rewards == journey.end() || rewards->is_null()) return {};
    return decode::journeyRewards(*rewards);
}

} // namespace

// ---- Heroes, perks and runes -----------------------------------------------------------------

void NetworkHelper::HeroBuy(const std::string& name, AnswerCallback onSuccess, Failure onFailed)
{
    Call call =
        event("HeroBuy", decoded<const platform::ServiceAnswer&>(onSuccess, [](auto& a) { return a; }),
              std::move(onFailed));
    call.attributes.add("Type", name);
    send(std::move(call));
}

void NetworkHelper::HeroRankUp(const std::string& heroName, int gems, Success onSuccess, Failure onFailed)
{
    Call call = event("HeroRankUp", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Name", heroName).add("Gems", gems);
    send(std::move(call));
}

void NetworkHelper::HeroRankUpPriceGet(const std::string& heroName, With<double, int> onSuccess,
                                       Failure onFailed)
{
    Decode read = [onSuccess](const platform::ServiceAnswer& answer) -> std::function<void()> {
        double mana = 0;
        int relics = 0;
        auto list = answer.scriptData.find("Response");
        if (list != answer.scriptData.end() && !list->is_null()) {
            if (!list->is_array() || list->size() < 2)
                throw std::runtime_error("the price list is too short");
            OfflineBonusesData::Item manaItem = decode::lootItem("Mana", decode::child((*list)[0], "Mana"));
            OfflineBonusesData::Item relicItem =
                decode::lootItem("Relics", decode::child((*list)[1], "Relics"));
            if (!manaItem || !relicItem) throw std::runtime_error("the price list has no prices");
            std::optional<double> m = rules::parseNumberText(manaItem->Amount());
            std::optional<long long> r = rules::parseIntegerText(relicItem->Amount());
            if (!m || !std::isfinite(*m) || !r) throw std::runtime_error("a price is not a number");
            mana = *m;
            relics = static_cast<int>(std::clamp<long long>(*r, INT32_MIN, INT32_MAX));
        }
        if (!onSuccess) return nullptr;
        return [onSuccess, mana, relics] { onSuccess(mana, relics); };
    };
    Call call = event("HeroRankUpPriceGet", std::move(read), std::move(onFailed));
    call.attributes.add("Hero", heroName);
    send(std::move(call));
}

void NetworkHelper::SwapHero(const std::string& hero, With<std::optional<Record>> onSuccess, Failure onFailed)
{
    Call call = event("HeroSwap",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) -> std::optional<Record> {
                                  auto found = a.scriptData.find("Hero");
                                  if (found == a.scriptData.end() || found->is_null()) return std::nullopt;
                                  return *found;
                              }),
                      std::move(onFailed));
    call.attributes.add("Hero", hero);
    send(std::move(call));
}

void NetworkHelper::ActiveSkillCast(const std::string& hero, Success onSuccess, Failure onFailed)
{
    Call call = event("ActiveSkillCast", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Hero", hero);
    send(std::move(call));
}

void NetworkHelper::PerkRankup(const std::string& hero, int node, int perk, const std::string& resource,
                               double amount, Success onSuccess, Failure onFailed)
{
    Call call = event("PerkRankup", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Hero", hero).add("Node", node).add("Perk", perk).add("Resource", resource);
    call.attributes.add("Amount", rules::numberText(std::trunc(amount)));
    send(std::move(call));
}

void NetworkHelper::PerkReset(const std::string& hero, int node, int amount, Success onSuccess,
                              Failure onFailed)
{
    Call call = event("PerkReset", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Hero", hero).add("Node", node).add("Amount", amount);
    send(std::move(call));
}

void NetworkHelper::EquipRune(const std::string& heroId, const std::string& runeId, Success onSuccess,
                              Failure onFailed)
{
    Call call = event("RuneEquip", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId).add("Hero", heroId);
    send(std::move(call));
}

void NetworkHelper::UnequipRune(const std::string& runeId, Success onSuccess, Failure onFailed)
{
    Call call = event("RuneUnequip", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId);
    send(std::move(call));
}

void NetworkHelper::UpgradeRune(const std::string& runeId,
                                With<std::shared_ptr<OfflineBonusesData::Rune>> onSuccess, Failure onFailed)
{
    Call call = event("RuneUpgrade", decoded(onSuccess, [](auto& a) { return runeUnder(a, "Upgrade"); }),
                      std::move(onFailed));
    call.attributes.add("Id", runeId);
    addTutorialFlag(call, {runeUpgradeTutorialFirst, runeUpgradeTutorialSecond});
    send(std::move(call));
}

void NetworkHelper::RankupRune(const std::string& runeId,
                               With<std::shared_ptr<OfflineBonusesData::Rune>> onSuccess, Failure onFailed)
{
    // At the runes lesson's rank-up step the lesson's own button is off while this is out, back on
    // after a failure, and a success shows the identify step.
    if (TutorialManager::tutorialStage() == runeRankUpTutorial) {
        InGameTutorial::RuneRankUpSent();
        onSuccess = [answered = std::move(onSuccess)](std::shared_ptr<OfflineBonusesData::Rune> rune) {
            if (answered) answered(std::move(rune));
            InGameTutorial::ShowRuneIdentify();
        };
        onFailed = [failed = std::move(onFailed)](const std::string& error) {
            if (failed) failed(error);
            InGameTutorial::RuneRankUpFailed();
        };
    }
    Call call = event("RuneRankUp", decoded(onSuccess, [](auto& a) { return runeUnder(a, "RankUp"); }),
                      std::move(onFailed));
    call.attributes.add("Id", runeId);
    addTutorialFlag(call, {runeRankUpTutorial});
    send(std::move(call));
}

void NetworkHelper::RerollRune(const std::string& runeId, Success onSuccess, Failure onFailed)
{
    Call call = event("RuneReroll", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId);
    send(std::move(call));
}

void NetworkHelper::RerollRune(const std::string& runeId, Record properties, std::optional<int> gems,
                               std::optional<int> freeRerolls, Success onSuccess, Failure onFailed)
{
    Call call = event("RuneReroll", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", runeId).add("Properties", std::move(properties));
    if (gems) call.attributes.add("Gems", *gems);
    if (freeRerolls) call.attributes.add("FreeRerolls", *freeRerolls);
    send(std::move(call));
}

void NetworkHelper::IdentifyRuneProperty(const std::string& runeId, int propertyIndex, Success onSuccess,
                                         Success onFail)
{
    Call call = event("RuneIdentifyProperty", plain(std::move(onSuccess)), withoutText(std::move(onFail)));
    call.attributes.add("Id", runeId).add("PropertyId", std::to_string(propertyIndex));
    addTutorialFlag(call, {runeIdentifyTutorial});
    send(std::move(call));
}

// ---- Shop, purchases and rewards ---------------------------------------------------------------

void NetworkHelper::GemsDecrease(int amount, Success onSuccess, Failure onFailed)
{
    Call call = event("GemsDecrease", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Amount", amount);
    send(std::move(call));
}

void NetworkHelper::SlotBuy(const std::string& slotName, int slotId, const std::string& heroType,
                            AnswerCallback onSuccess, Failure onFailed)
{
    Call call =
        event("SlotBuy", decoded<const platform::ServiceAnswer&>(onSuccess, [](auto& a) { return a; }),
              std::move(onFailed));
    call.attributes.add("Name", slotName).add("Id", slotId);
    if (!heroType.empty()) call.attributes.add("HeroType", heroType);
    send(std::move(call));
}

void NetworkHelper::DropBuy(int chestNumber, Success onSuccess, Failure onFailed)
{
    Call call = event("DropBuy", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", chestNumber);
    send(std::move(call));
}

void NetworkHelper::EssentialBuy(const std::string& essentialName, int essentialNumber, Success onSuccess,
                                 Failure onFailed)
{
    Call call = event("EssentialBuy", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Name", essentialName).add("Id", essentialNumber);
    send(std::move(call));
}

void NetworkHelper::GetShop(With<ShopData> onSuccess, Failure onFailed)
{
    if (!connected()) engine::Log::warning("GetShop, but not connected yet");
    Call call = event("GetShop",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  const Record* data = decode::scriptData(a);
                                  if (!data) throw std::runtime_error("scriptData == null");
                                  if (!data->contains("Shop"))
                                      throw std::runtime_error("!scriptData.ContainsKey(\"Shop\")");
                                  try {
                                      return decode::shop(data->at("Shop"));
                                  } catch (const std::exception& e) {
                                      engine::Log::error(
                                          fmt::format("ParseShopData Failed. Error:\n{}\n{}", e.what(), ""));
                                      throw;
                                  }
                              }),
                      std::move(onFailed));
    send(std::move(call));
}

void NetworkHelper::ClaimDailyReward(With<int> onSuccess, Failure onFailed)
{
    send(event("ClaimDailyReward", decoded(onSuccess, [](auto&) { return dailyRewardGems; }),
               std::move(onFailed)));
}

void NetworkHelper::MultiplierChange(const std::string& type, float value, Success onSuccess,
                                     Failure onFailed)
{
    Call call = event("MultiplierChange", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Type", type).add("Value", floatText(value));
    send(std::move(call));
}

void NetworkHelper::ClaimBonus(int id, With<OfflineBonusesData::Item> onSuccess, Failure onFailed)
{
    Call call = event("BonusClaim",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) -> OfflineBonusesData::Item {
                                  auto response = a.scriptData.find("Response");
                                  if (response == a.scriptData.end() || !response->is_object() ||
                                      !response->contains("Chest"))
                                      return nullptr;
                                  return decode::chest(response->at("Chest"));
                              }),
                      std::move(onFailed));
    call.attributes.add("Id", id);
    send(std::move(call));
}

void NetworkHelper::AdBonusApply(BonusType bonusType, int slotNumber, With<double> onSuccess,
                                 Failure onFailed)
{
    static constexpr std::string_view names[] = {"Progress", "Loot", "Gold", "Charge", "Other"};
    Call call = event("AdBonusApply",
                      decoded(onSuccess,
                              [slotNumber](const platform::ServiceAnswer& a) {
                                  return decode::bonusApplied(slotNumber, a);
                              }),
                      std::move(onFailed));
    call.attributes.add("Type", std::string(names[static_cast<int>(bonusType)]));
    call.attributes.add("Config", Record{{"SlotId", slotNumber}});
    send(std::move(call));
}

void NetworkHelper::MergeAdReward(Record reward, Success onSuccess)
{
    Call call = event("MergeAdReward", plain(std::move(onSuccess)), nullptr);
    call.attributes.add("Reward", std::move(reward));
    send(std::move(call));
}

void NetworkHelper::GiveResources(const std::string& loot, double amount, Success onSuccess, Failure onFail)
{
    Call call = event("GiveStuff", plain(std::move(onSuccess)), std::move(onFail));
    call.attributes.add("Loot", loot).add("Amount", rules::numberText(amount));
    send(std::move(call));
}

void NetworkHelper::ExchangeGetPrice(const std::string& resourceName, const std::string& resourceType,
                                     const std::string& amount, With<double> onSuccess, Failure onFailed)
{
    Call call = event("ExchangeGetPrice",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  return static_cast<double>(
                                      decode::integer(decode::child(a.scriptData, "Response"), "Gems"));
                              }),
                      std::move(onFailed));
    call.attributes.add("ResourceName", resourceName).add("ResourceType", resourceType).add("Amount", amount);
    send(std::move(call));
}

void NetworkHelper::Exchange(const std::string& resourceName, const std::string& resourceType,
                             const std::string& amount, With<OfflineBonusesData::Item> onSuccess,
                             Failure onFailed)
{
    Call call = event("Exchange",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) -> OfflineBonusesData::Item {
                                  const Record& exchange =
                                      decode::child(decode::child(a.scriptData, "Response"), "Exchange");
                                  if (!exchange.is_object())
                                      throw std::runtime_error("\"Exchange\" is not a record");
                                  OfflineBonusesData::Item last;
                                  for (auto& [key, value] : exchange.items()) {
                                      engine::Log::info(fmt::format("Loot {}", key));
                                      last = decode::lootItem(key, value);
                                  }
                                  return last;
                              }),
                      std::move(onFailed));
    call.attributes.add("ResourceName", resourceName).add("ResourceType", resourceType).add("Amount", amount);
    send(std::move(call));
}

namespace {

// Sends a completed store purchase and decodes its "IAP" record; a malformed answer and a refusal
// both end in the failure callback with the log line's prefix.
void sendPurchase(const platform::StorePurchase& purchase, const char* logPrefix,
                  std::function<void(const Record& iap, bool credited)> onAnswer,
                  NetworkHelper::Failure onFailed)
{
    auto fail = [logPrefix, onFailed](const std::string& error) {
        engine::Log::error(logPrefix + error);
        if (onFailed) onFailed(error);
    };
    if (!NetworkHelper::connected()) {
        engine::Loop::instance().post([fail] { fail("Not connected"); });
        return;
    }
    GameServices::service().purchase(purchase, [onAnswer, fail](const platform::ServiceAnswer& answer) {
        if (std::string error = NetworkClient::errorText(answer); !error.empty()) return fail(error);
        try {
            const Record& iap = decode::child(answer.scriptData, "IAP");
            if (!iap.is_object()) throw std::runtime_error("\"IAP\" is not a record");
            const bool credited = answer.scriptData.value("Credited", true);
            onAnswer(iap, credited);
        } catch (const std::exception& e) {
            fail(e.what());
        }
    });
}

} // namespace

void NetworkHelper::BuyGemsPack(const std::string&, const platform::StorePurchase& purchase,
                                With<IAPResponse, std::vector<OfflineBonusesData::Item>> onSuccess,
                                Failure onFailed)
{
    sendPurchase(
        purchase, "BuyGemsPack: ",
        [onSuccess](const Record& iap, bool credited) {
            IAPResponse response;
            response.Name = iap.value("Name", "");
            response.credited = credited;
            if (auto rewards = iap.find("Rewards"); rewards != iap.end() && rewards->is_array())
                for (const Record& reward : *rewards)
                    if (reward.is_object() && reward.contains("Gems"))
                        response.Rewards.push_back({std::static_pointer_cast<OfflineBonusesData::Gems>(
                            decode::lootItem("Gems", reward.at("Gems")))});
            if (onSuccess) onSuccess(response, {});
        },
        std::move(onFailed));
}

void NetworkHelper::BuyBundle(const std::string&, const platform::StorePurchase& purchase,
                              With<std::vector<OfflineBonusesData::Item>, bool> onSuccess, Failure onFailed)
{
    sendPurchase(
        purchase, "BuyBundle: ",
        [onSuccess](const Record& iap, bool credited) {
            std::vector<OfflineBonusesData::Item> rewards;
            if (auto list = iap.find("Rewards"); list != iap.end()) rewards = decode::rewardList(*list);
            if (onSuccess) onSuccess(rewards, credited);
        },
        std::move(onFailed));
}

// ---- Chests ----------------------------------------------------------------------------------

void NetworkHelper::ChestGetSlots(Success onSuccess, bool retry)
{
    EventCall call("ChestGetSlots");
    call.asked = static_cast<bool>(onSuccess);
    call.atHead = retry;
    call.decode = [onSuccess](const platform::ServiceAnswer& answer) -> std::function<void()> {
        auto list = answer.scriptData.find("Response");
        // Without a list the chests stay as they are.
        if (list == answer.scriptData.end()) return onSuccess;
        if (!list->is_array()) throw std::runtime_error("\"Response\" is not a list");
        std::vector<RewardChest> chests;
        for (const platform::Record& record : *list)
            chests.push_back(AnswerDecoders::chestSlot(record));
        return [onSuccess, chests = std::move(chests)]() mutable {
            Globals::chests = std::move(chests);
            if (onSuccess) onSuccess();
        };
    };
    call.again = [onSuccess] { ChestGetSlots(onSuccess, true); };
    queueEvent(std::move(call));
}

void NetworkHelper::OpenChest(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                              Failure onFailed)
{
    // The opened chest comes back in lower case, unlike a bought one.
    Call call = event("ChestOpen",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  return decode::chest(decode::child(a.scriptData, "chest"));
                              }),
                      std::move(onFailed));
    call.attributes.add("SlotId", chestNumber);
    send(std::move(call));
}

void NetworkHelper::ChestBuy(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                             Failure onFailed)
{
    Call call = event("ChestBuy",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  return decode::chest(decode::child(a.scriptData, "Chest"));
                              }),
                      std::move(onFailed));
    call.attributes.add("Id", chestNumber);
    send(std::move(call));
}

void NetworkHelper::ChestStartUnlock(int chestNumber, With<RewardChest> onSuccess, Failure onFailed)
{
    Call call = event("ChestStartUnlock",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  return decode::chestSlot(decode::child(a.scriptData, "Response"));
                              }),
                      std::move(onFailed));
    call.attributes.add("SlotId", chestNumber);
    send(std::move(call));
}

void NetworkHelper::ChestUnlock(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                                Failure onFail, bool liberatorFree)
{
    Call call = event("ChestUnlock",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  return decode::chest(
                                      decode::child(decode::child(a.scriptData, "Response"), "Chest"));
                              }),
                      std::move(onFail));
    call.attributes.add("SlotId", chestNumber);
    addTutorialFlag(call, {chestUnlockTutorial});
    if (liberatorFree) call.attributes.add("Free", 1);
    send(std::move(call));
}

void NetworkHelper::DebugDropChest(With<RewardChest> onSuccess, Failure onFailed)
{
    Decode read = [onSuccess](const platform::ServiceAnswer& a) -> std::function<void()> {
        RewardChest chest = decode::chestSlot(decode::child(a.scriptData, "Response"));
        return [onSuccess, chest] {
            Globals::chests.push_back(chest);
            if (onSuccess) onSuccess(chest);
        };
    };
    send(event("DebugAddChest", std::move(read), std::move(onFailed)));
}

// ---- World-map buildings -----------------------------------------------------------------------

void NetworkHelper::MapGet(With<std::vector<Record>> onSuccess, Failure onFailed)
{
    send(event("MapGet",
               decoded(onSuccess,
                       [](const platform::ServiceAnswer& a) {
                           const Record& buildings =
                               decode::child(decode::child(a.scriptData, "Response"), "buildings");
                           if (!buildings.is_array()) throw std::runtime_error("\"buildings\" is not a list");
                           return std::vector<Record>(buildings.begin(), buildings.end());
                       }),
               std::move(onFailed)));
}

namespace {

void building(std::string_view key, std::optional<int> id, NetworkHelper::Success onSuccess,
              NetworkHelper::Failure onFailed)
{
    Call call = event(key, plain(std::move(onSuccess)), std::move(onFailed));
    if (id) call.attributes.add("Id", *id);
    send(std::move(call));
}

Record collectionRecord(const NetworkHelper::BuildingCollection& c)
{
    Record record{{"Id", c.id}, {"Amount", rules::numberText(c.amount)}};
    if (c.coef != 1) record["Coef"] = rules::numberText(c.coef);
    if (!c.hero.empty()) record["Hero"] = c.hero;
    return record;
}

} // namespace

void NetworkHelper::BuildingCollect(const BuildingCollection& collection, Success onSuccess, Failure onFailed)
{
    Call call = event("BuildingCollect", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", collection.id).add("Amount", rules::numberText(collection.amount));
    if (collection.coef != 1) call.attributes.add("Coef", rules::numberText(collection.coef));
    if (!collection.hero.empty()) call.attributes.add("Hero", collection.hero);
    send(std::move(call));
}

void NetworkHelper::BuildingCollectAll(const std::vector<BuildingCollection>& collections, Success onSuccess,
                                       Failure onFailed)
{
    Call call = event("BuildingCollectAll", plain(std::move(onSuccess)), std::move(onFailed));
    Record list = Record::array();
    for (const BuildingCollection& c : collections)
        list.push_back(collectionRecord(c));
    call.attributes.add("Buildings", std::move(list));
    send(std::move(call));
}

void NetworkHelper::BuildingUpgrade(int id, Success onSuccess, Failure onFailed)
{
    building("BuildingUpgrade", id, std::move(onSuccess), std::move(onFailed));
}

void NetworkHelper::UpgradeReady(int id, Success onSuccess, Failure onFailed)
{
    building("BuildingUpgradeFinish", id, std::move(onSuccess), std::move(onFailed));
}

void NetworkHelper::BuildingUpgradeSpeedUp(int id, int price, Success onSuccess, Failure onFailed)
{
    Call call = event("BuildingUpgradeSpeedUp", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Id", id).add("Price", price);
    send(std::move(call));
}

// ---- The eclipse -----------------------------------------------------------------------------

void NetworkHelper::EclipseGetPossibleRewards(With<PossibleRewards> onSuccess, Failure onFailed)
{
    send(event("EclipseGetPossibleRewards", decoded(onSuccess, &decode::possibleRewards),
               std::move(onFailed)));
}

void NetworkHelper::EclipseStart(int defaultStage, int selectedStage, int price, Success onSuccess,
                                 Failure onFailed)
{
    Call call = event("EclipseStart", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("DefaultStage", defaultStage).add("SelectedStage", selectedStage).add("Price", price);
    send(std::move(call));
}

void NetworkHelper::EclipseStartFake(int defaultStage, int selectedStage, int price, Success onSuccess,
                                     Failure onFailed)
{
    Call call = event("DebugEclipseStart", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("DefaultStage", defaultStage).add("SelectedStage", selectedStage).add("Price", price);
    send(std::move(call));
}

void NetworkHelper::EclipseFinish(int stages, With<EclipseRewardData> onSuccess, Failure onFailed)
{
    // The answer arrives decoded whole; EclipseManager::applyFinish gives the perk points to Main,
    // the time until the next eclipse to the eclipse record and the reset levels and prices to the runes.
    Call call = event("EclipseFinish", decoded(onSuccess, &decode::eclipseReward), std::move(onFailed));
    call.attributes.add("Stages", stages);
    send(std::move(call));
}

// ---- Journeys, missions, tutorial rewards and the Merlin bonus ---------------------------------

void NetworkHelper::StartJourney(int journeyId, std::vector<int> heroes,
                                 With<OfflineBonusesData::JourneySlotRewards> onSuccess, Success onFail)
{
    Call call = event("StartJourney", decoded(onSuccess, &journeyAnswer), withoutText(std::move(onFail)));
    call.attributes.add("JourneyId", journeyId).add("Heroes", std::move(heroes));
    send(std::move(call));
}

void NetworkHelper::SpeedupJourney(int slotId, int journeyId, Success onSuccess, Failure onFail)
{
    Call call = event("SpeedupJourney", plain(std::move(onSuccess)), std::move(onFail));
    call.attributes.add("SlotId", slotId).add("JourneyId", journeyId);
    send(std::move(call));
}

void NetworkHelper::ClaimJourneyReward(int journeyId, With<OfflineBonusesData::JourneySlotRewards> onSuccess,
                                       Failure onFail)
{
    Call call = event("ClaimJourneyReward", decoded(onSuccess, &journeyAnswer), std::move(onFail));
    call.attributes.add("Id", journeyId);
    send(std::move(call));
}

void NetworkHelper::GetMissionReward(int missionId, int span, int rewardType, const std::string& mult,
                                     With<MissionRewardAnswer> onSuccess)
{
    static constexpr const char* keys[] = {"Gold", "Mana", "Dust", "Relics", "Gems", "Rune"};
    Call call = event("GetMissionReward",
                      decoded(onSuccess,
                              [rewardType](const platform::ServiceAnswer& a) -> MissionRewardAnswer {
                                  if (rewardType < 0 || rewardType > 5)
                                      throw std::runtime_error("no such reward type");
                                  const char* key = keys[rewardType];
                                  const platform::Record& record = decode::child(a.scriptData, key);
                                  return {decode::lootItem(key, record), record};
                              }),
                      nullptr);
    call.attributes.add("MissionId", missionId)
        .add("Span", span)
        .add("RewardType", rewardType)
        .add("Mult", mult);
    send(std::move(call));
}

void NetworkHelper::MergeMissionReward(int missionId, int span, With<std::optional<std::string>> onSuccess,
                                       Failure onFailed)
{
    Call call = event("MergeMissionReward",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) -> std::optional<std::string> {
                                  auto id = a.scriptData.find("Id");
                                  if (id == a.scriptData.end() || !id->is_string()) return std::nullopt;
                                  return id->get<std::string>();
                              }),
                      std::move(onFailed));
    call.attributes.add("MissionId", missionId).add("Span", span);
    send(std::move(call));
}

void NetworkHelper::MergeTutorialGems(int id, With<int> onSuccess, Failure onFail)
{
    Call call =
        event("MergeTutorialGems",
              decoded(onSuccess,
                      [](const platform::ServiceAnswer& a) { return decode::integer(a.scriptData, "Gems"); }),
              std::move(onFail));
    call.attributes.add("Id", id);
    send(std::move(call));
}

void NetworkHelper::MergeMerlinBonus(int type, int amount, Success onSuccess, Failure onFail)
{
    Call call = event("MergeMerlinBonus", plain(std::move(onSuccess)), std::move(onFail));
    call.attributes.add("Type", type).add("Amount", amount);
    send(std::move(call));
}

void NetworkHelper::MergeMerlinBonus(int type, int amount, int id, Success onSuccess)
{
    Call call = event("MergeMerlinBonus", plain(std::move(onSuccess)), nullptr);
    call.attributes.add("Type", type).add("Amount", amount).add("Id", id);
    send(std::move(call));
}
