// The event operations of NetworkHelper for the shop, the store's purchases and the rewards of ads,
// bonuses and exchanges. Each says only its attributes and how its answer is read; the options
// table gives the rest.

#include "NetworkHelper.h"

#include "AnswerDecoders.h"
#include "EventCalls.h"
#include "GameServices.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkClient.h"
#include "WireNumbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

using namespace EventCalls;
using Record = platform::Record;
namespace decode = AnswerDecoders;

// The daily gems of the shop: a fixed reward the answer does not repeat.
constexpr int dailyRewardGems = 150;

// Writes the shortest digits that read back to the same float. Widening first would expose the
// float's rounding: 1.1f becomes the double 1.10000002384..., while std::to_chars on the float
// itself gives "1.1".
std::string floatText(float value)
{
    // Infinity and NaN have no digits to shorten, so their text is left to numberText and to_chars
    // sees finite values alone.
    if (!std::isfinite(value)) return rules::numberText(static_cast<double>(value));
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range up to end. If the
    // buffer were too small, ec would be set and the widened value's text is used instead.
    return ec == std::errc() ? std::string(buffer, end) : rules::numberText(static_cast<double>(value));
}

} // namespace

void NetworkHelper::GemsDecrease(int amount, Success onSuccess, Failure onFailed)
{
    // The callbacks go into the call first, the attributes next, and send comes last because it
    // takes the call over by move. An attribute added after send would not travel with the event.
    Call call = event("GemsDecrease", plain(std::move(onSuccess)), std::move(onFailed));
    call.attributes.add("Amount", amount);
    send(std::move(call));
}

void NetworkHelper::SlotBuy(const std::string& slotName, int slotId, const std::string& heroType,
                            AnswerCallback onSuccess, Failure onFailed)
{
    // The decoder returns the answer as it came, so the caller reads the fields it wants. The
    // lambda returns by value, which makes this a copy of the answer.
    Call call =
        event("SlotBuy", decoded<const platform::ServiceAnswer&>(onSuccess, [](auto& a) { return a; }),
              std::move(onFailed));
    call.attributes.add("Name", slotName).add("Id", slotId);
    // With no hero type the attribute is left out altogether, so the event carries two attributes
    // rather than an empty third one.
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
    // This only logs. The call is still built and passed to send, so this method itself neither
    // returns early nor calls onFailed.
    if (!connected()) engine::Log::warning("GetShop, but not connected yet");
    Call call = event("GetShop",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) {
                                  // scriptData gives a pointer, and null means the answer holds no
                                  // data. That case and a missing "Shop" are raised as exceptions,
                                  // so neither reaches decode::shop.
                                  const Record* data = decode::scriptData(a);
                                  if (!data) throw std::runtime_error("scriptData == null");
                                  if (!data->contains("Shop"))
                                      throw std::runtime_error("!scriptData.ContainsKey(\"Shop\")");
                                  // This try covers the parsing alone: the two checks above carry
                                  // their own messages and do not get the ParseShopData log line.
                                  try {
                                      return decode::shop(data->at("Shop"));
                                  } catch (const std::exception& e) {
                                      engine::Log::error(
                                          fmt::format("ParseShopData Failed. Error:\n{}\n{}", e.what(), ""));
                                      // Rethrown after logging, since the lambda has no shop to
                                      // return. A bare throw keeps the original exception and its
                                      // message.
                                      throw;
                                  }
                              }),
                      std::move(onFailed));
    send(std::move(call));
}

void NetworkHelper::ClaimDailyReward(With<int> onSuccess, Failure onFailed)
{
    // The answer's content is not read: once it decodes, the callback gets 150. If the reward
    // changes on the service, dailyRewardGems has to change with it.
    send(event("ClaimDailyReward", decoded(onSuccess, [](auto&) { return dailyRewardGems; }),
               std::move(onFailed)));
}

void NetworkHelper::MultiplierChange(const std::string& type, float value, Success onSuccess,
                                     Failure onFailed)
{
    Call call = event("MultiplierChange", plain(std::move(onSuccess)), std::move(onFailed));
    // RequestAttributes deletes the float overload of add, so the multiplier travels as text: 1.5f
    // is sent as "1.5".
    call.attributes.add("Type", type).add("Value", floatText(value));
    send(std::move(call));
}

void NetworkHelper::ClaimBonus(int id, With<OfflineBonusesData::Item> onSuccess, Failure onFailed)
{
    Call call = event("BonusClaim",
                      decoded(onSuccess,
                              [](const platform::ServiceAnswer& a) -> OfflineBonusesData::Item {
                                  // An answer with no "Response" record, or with no "Chest" in it,
                                  // is not a failure here. The decoder returns a null item, so the
                                  // caller's onSuccess has to be ready for null.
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
    // Indexed by the numeric value of BonusType, so the order here must match the enum and its
    // values must stay within 0 to 4: a bonusType of 2 sends "Gold". A new enum value needs a name
    // at the same position.
    static constexpr std::string_view names[] = {"Progress", "Loot", "Gold", "Charge", "Other"};
    Call call = event("AdBonusApply",
                      decoded(onSuccess,
                              [slotNumber](const platform::ServiceAnswer& a) {
                                  // The slot comes from the request, not from the answer. It is
                                  // captured by value because the answer may be read after this
                                  // method has returned and its parameters are gone.
                                  return decode::bonusApplied(slotNumber, a);
                              }),
                      std::move(onFailed));
    call.attributes.add("Type", std::string(names[static_cast<int>(bonusType)]));
    // The slot is nested in a record of its own: slot 3 is sent as Config = {"SlotId": 3}, beside
    // Type and not inside it.
    call.attributes.add("Config", Record{{"SlotId", slotNumber}});
    send(std::move(call));
}

void NetworkHelper::MergeAdReward(Record reward, Success onSuccess)
{
    // The null failure callback means the caller is told of success only; this method offers no
    // way to hear of a refusal.
    Call call = event("MergeAdReward", plain(std::move(onSuccess)), nullptr);
    call.attributes.add("Reward", std::move(reward));
    send(std::move(call));
}

void NetworkHelper::GiveResources(const std::string& loot, double amount, Success onSuccess, Failure onFail)
{
    // The event is named "GiveStuff", unlike the method, so a search for the event has to use that
    // name. The amount goes through numberText because a double cannot be added as an attribute.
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
                                  // The price is read as a whole number and widened only because
                                  // the callback takes a double, so it has no fractional part.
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
                                  // The loop below takes each key as a loot kind and each value as
                                  // its content, which only a record provides.
                                  if (!exchange.is_object())
                                      throw std::runtime_error("\"Exchange\" is not a record");
                                  // Starts out null, so an empty "Exchange" record reports success
                                  // with a null item. With several entries each one is decoded,
                                  // and the one walked last is returned.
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
    // Captures copies, because the lambda is itself copied into the posted task or the answer
    // handler and outlives this call. logPrefix is kept as a bare pointer, so callers must pass
    // text that stays alive, such as a literal.
    auto fail = [logPrefix, onFailed](const std::string& error) {
        engine::Log::error(logPrefix + error);
        if (onFailed) onFailed(error);
    };
    if (!NetworkHelper::connected()) {
        // Posted to the loop instead of called here, so that the caller's failure callback does
        // not run inside its own purchase call.
        engine::Loop::instance().post([fail] { fail("Not connected"); });
        return;
    }
    // A purchase goes straight to the service and not through event and send, so the connection
    // check, the refusal check and the catch are all done in this function.
    GameServices::service().purchase(purchase, [onAnswer, fail](const platform::ServiceAnswer& answer) {
        // An empty error text means the service accepted the purchase. Otherwise the handler ends
        // here and the "IAP" record is not looked at.
        if (std::string error = NetworkClient::errorText(answer); !error.empty()) return fail(error);
        try {
            const Record& iap = decode::child(answer.scriptData, "IAP");
            if (!iap.is_object()) throw std::runtime_error("\"IAP\" is not a record");
            // An answer that does not mention "Credited" counts as credited; only an explicit
            // false says otherwise.
            const bool credited = answer.scriptData.value("Credited", true);
            // Kept inside the try because the handlers still decode rewards and may throw. An
            // exception from the caller's own onSuccess is caught here too and ends in fail.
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
            // Missing rewards, or rewards that are not a list, leave response.Rewards empty and
            // the purchase still succeeds. Entries without "Gems" are skipped. The cast is
            // unchecked and relies on lootItem giving a Gems item for the key "Gems".
            if (auto rewards = iap.find("Rewards"); rewards != iap.end() && rewards->is_array())
                for (const Record& reward : *rewards)
                    if (reward.is_object() && reward.contains("Gems"))
                        response.Rewards.push_back({std::static_pointer_cast<OfflineBonusesData::Gems>(
                            decode::lootItem("Gems", reward.at("Gems")))});
            // The gems are handed over inside the response; the second argument, the list of
            // items, is passed empty.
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
            // A bundle with no "Rewards" succeeds with an empty list. When the key is there, its
            // value goes to rewardList whatever its kind.
            if (auto list = iap.find("Rewards"); list != iap.end()) rewards = decode::rewardList(*list);
            // The credited flag is the callback's second argument here, while BuyGemsPack puts it
            // in its response.
            if (onSuccess) onSuccess(rewards, credited);
        },
        std::move(onFailed));
}
