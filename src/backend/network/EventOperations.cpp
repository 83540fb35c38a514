// The event operations of NetworkHelper for the chests, the world map's buildings, the eclipse, the
// journeys, the missions, the tutorial's gems and the Merlin bonus; the heroes' are in
// HeroOperations.cpp, the shop's in ShopOperations.cpp, the fight's loot in StageLootOperations.cpp.
// Each says only its attributes and how its answer is read; the queueing options, the connection
// test, the logged, guarded and retried failures and the follow-up state report come from the
// event's row of the options table.

#include "NetworkHelper.h"

#include "AnswerDecoders.h"
#include "EventCalls.h"
#include "Globals.h"
#include "WireNumbers.h"

#include <memory>

namespace {

using namespace EventCalls;
using Record = platform::Record;
namespace decode = AnswerDecoders;

// The chest lesson's step, at which a chest's unlock carries "Tutorial" = 1.
constexpr int chestUnlockTutorial = 28;

// A missing "Journey" throws, but a journey whose "Rewards" is absent or null is a valid answer
// and gives an empty set. Null has to be caught here, because journeyRewards throws on anything
// that is not a list.
OfflineBonusesData::JourneySlotRewards journeyAnswer(const platform::ServiceAnswer& answer)
{
    const Record& journey = decode::child(answer.scriptData, "Journey");
    auto rewards = journey.find("Rewards");
    if (rewards == journey.end() || rewards->is_null()) return {};
    return decode::journeyRewards(*rewards);
}

// The time a journey or a chest has left by the service's clock, named when it did not do what was
// asked.
std::optional<int> timeLeft(const platform::ServiceAnswer& answer)
{
    // Absent and zero mean different things: without the key there is no value and the request
    // counts as done, while "TimeLeft": 0 still says that it was not. A null or fractional time
    // throws, and a negative one becomes 0.
    if (!answer.scriptData.contains("TimeLeft")) return std::nullopt;
    return std::max(0, decode::integer(answer.scriptData, "TimeLeft"));
}

// An answer that names the time left goes to onTimeLeft; any other is the request done.
NetworkHelper::Decode orTimeLeft(NetworkHelper::Decode done, NetworkHelper::With<int> onTimeLeft)
{
    // The time is looked for first, so done is not run on an answer that carries "TimeLeft" and
    // its decoder cannot throw over the fields such an answer may lack.
    return [done = std::move(done), onTimeLeft](const platform::ServiceAnswer& a) -> std::function<void()> {
        if (auto left = timeLeft(a)) {
            // The time has been read and checked by now; with nobody to tell, an empty function is
            // returned, as decoded does without its callback.
            if (!onTimeLeft) return nullptr;
            return [onTimeLeft, left = *left] { onTimeLeft(left); };
        }
        return done(a);
    };
}

} // namespace

// ---- Chests ----------------------------------------------------------------------------------

void NetworkHelper::ChestGetSlots(Success onSuccess, bool retry)
{
    EventCall call("ChestGetSlots");
    call.asked = static_cast<bool>(onSuccess);
    // The function stored in again passes true here, so a repeated call differs from a first one
    // only in this option.
    call.atHead = retry;
    call.decode = [onSuccess](const platform::ServiceAnswer& answer) -> std::function<void()> {
        auto list = answer.scriptData.find("Response");
        // Without a list the chests stay as they are.
        if (list == answer.scriptData.end()) return onSuccess;
        if (!list->is_array()) throw std::runtime_error("\"Response\" is not a list");
        // All slots are decoded before anything is stored. If the third of four is malformed,
        // chestSlot throws and Globals::chests keeps its old content.
        std::vector<RewardChest> chests;
        for (const platform::Record& record : *list)
            chests.push_back(AnswerDecoders::chestSlot(record));
        // The global list is replaced when this function runs, not while the answer is decoded,
        // and before onSuccess, which may therefore read it. mutable lets the captured list be
        // moved out, so the function is good for a single run.
        return [onSuccess, chests = std::move(chests)]() mutable {
            Globals::chests = std::move(chests);
            if (onSuccess) onSuccess();
        };
    };
    // Builds a new call with the same callback instead of keeping the old one, which has been
    // moved into the queue.
    call.again = [onSuccess] { ChestGetSlots(onSuccess, true); };
    queueEvent(std::move(call));
}

// One answer has two possible outcomes: with "TimeLeft" the chest is not open yet and the time
// goes to onTimeLeft; otherwise "chest" is required and its decoded cards go to onSuccess. An
// answer with neither throws in child.
void NetworkHelper::OpenChest(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                              With<int> onTimeLeft, Failure onFailed)
{
    // The opened chest comes back in lower case, unlike a bought one.
    Call call = event("ChestOpen",
                      orTimeLeft(decoded(onSuccess,
                                         [](const platform::ServiceAnswer& a) {
                                             return decode::chest(decode::child(a.scriptData, "chest"));
                                         }),
                                 std::move(onTimeLeft)),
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
    // A purchase sends its number as "Id", while opening and unlocking send "SlotId".
    call.attributes.add("Id", chestNumber);
    send(std::move(call));
}

// The answer holds the slot's new state rather than a chest with cards, hence chestSlot.
// Globals::chests is not touched here, so storing the slot is left to onSuccess.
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

// Has the same two outcomes as OpenChest, but the chest lies one level deeper, under "Response"
// and then "Chest", and both must be there.
void NetworkHelper::ChestUnlock(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                                Failure onFail, bool liberatorFree, With<int> onTimeLeft)
{
    Call call = event("ChestUnlock",
                      orTimeLeft(decoded(onSuccess,
                                         [](const platform::ServiceAnswer& a) {
                                             return decode::chest(decode::child(
                                                 decode::child(a.scriptData, "Response"), "Chest"));
                                         }),
                                 std::move(onTimeLeft)),
                      std::move(onFail));
    call.attributes.add("SlotId", chestNumber);
    // The stage is read now, while the call is being built. At stage 28 "Tutorial" = 1 is added;
    // at 27 or 29 the key is left out.
    addTutorialFlag(call, {chestUnlockTutorial});
    // Sent only when it applies; otherwise the key is absent rather than 0.
    if (liberatorFree) call.attributes.add("Free", 1);
    send(std::move(call));
}

void NetworkHelper::DebugDropChest(With<RewardChest> onSuccess, Failure onFailed)
{
    // Written by hand instead of with decoded, which returns an empty function when there is no
    // callback: the chest has to join Globals::chests either way. It is appended before onSuccess
    // runs, so the callback finds it in the list.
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
    // Only the path to the list and its type are checked here; the building records are handed on
    // as they came, and reading them is up to onSuccess.
    send(event("MapGet",
               decoded(onSuccess,
                       [](const platform::ServiceAnswer& a) {
                           const Record& buildings =
                               decode::child(decode::child(a.scriptData, "Response"), "buildings");
                           // Needed before the copy, because begin and end also work on an object
                           // and would yield its values as if they were a list.
                           if (!buildings.is_array()) throw std::runtime_error("\"buildings\" is not a list");
                           return std::vector<Record>(buildings.begin(), buildings.end());
                       }),
               std::move(onFailed)));
}

namespace {

// Shared by the calls that send at most an id. plain does not look at the answer, so one that gets
// as far as the decoder counts as success whatever it holds.
void building(std::string_view key, std::optional<int> id, NetworkHelper::Success onSuccess,
              NetworkHelper::Failure onFailed)
{
    Call call = event(key, plain(std::move(onSuccess)), std::move(onFailed));
    if (id) call.attributes.add("Id", *id);
    send(std::move(call));
}

// Makes one entry of the "Buildings" list with the same keys and omissions as BuildingCollect, so
// a change to one belongs in the other too. The id stays a number and the amount becomes text: id
// 3 with amount 120.5, coef 1 and no hero gives just "Id" and "Amount".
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
    // A coefficient of exactly 1 is left out; any other is sent as text, like the amount.
    if (collection.coef != 1) call.attributes.add("Coef", rules::numberText(collection.coef));
    if (!collection.hero.empty()) call.attributes.add("Hero", collection.hero);
    send(std::move(call));
}

void NetworkHelper::BuildingCollectAll(const std::vector<BuildingCollection>& collections, Success onSuccess,
                                       Failure onFailed)
{
    Call call = event("BuildingCollectAll", plain(std::move(onSuccess)), std::move(onFailed));
    // Made an array from the start, so that an empty collections is sent as an empty list and not
    // as null.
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

// The event's key is "BuildingUpgradeFinish", unlike the method's name, so a search for one does
// not find the other.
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
    // An answer without "Response" is still a success and gives an empty list, which onSuccess has
    // to cope with.
    send(event("EclipseGetPossibleRewards", decoded(onSuccess, &decode::possibleRewards),
               std::move(onFailed)));
}

void NetworkHelper::EclipseStart(std::function<EclipseOffer()> offer,
                                 std::function<void(const EclipseOffer&)> onSuccess, Success onWait,
                                 Failure onFailed)
{
    // Shared by two functions that run at different times: fillWhenSent writes the offer and the
    // success function reads it. onSuccess thus gets the values that went into the request, even
    // if offer would give others by then.
    auto sent = std::make_shared<EclipseOffer>();
    Call call = event(
        "EclipseStart",
        [sent, onSuccess = std::move(onSuccess),
         onWait = std::move(onWait)](const platform::ServiceAnswer& a) -> std::function<void()> {
            // Here "UntilNext" marks a refusal: its absence means that the eclipse has started,
            // its presence that the player must still wait.
            if (!a.scriptData.contains("UntilNext"))
                return [sent, onSuccess] {
                    if (onSuccess) onSuccess(*sent);
                };
            const int wait = std::max(0, decode::integer(a.scriptData, "UntilNext"));
            return [wait, onWait] {
                // Begins with the current record, or a default one when there is none, and changes
                // only the wait, so the other eclipse fields survive. It is fetched inside the
                // returned function to pick up the state at that moment rather than at decoding.
                EclipseData eclipse = Globals::eclipseData().value_or(EclipseData{});
                eclipse.UntilNextEclipse = wait;
                Globals::setEclipseData(eclipse);
                if (onWait) onWait();
            };
        },
        std::move(onFailed));
    // Nothing about the offer is fixed when the call is queued. Each run asks offer again and
    // overwrites *sent, so after several runs onSuccess reports the latest one.
    call.fillWhenSent = [sent, offer = std::move(offer)] {
        *sent = offer();
        return RequestAttributes()
            .add("DefaultStage", sent->defaultStage)
            .add("SelectedStage", sent->selectedStage)
            .add("Price", sent->price)
            .take();
    };
    send(std::move(call));
}

// Unlike EclipseStart, the stages and the price are fixed when the call is built, and an
// "UntilNext" in the answer is not looked at.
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
    // The caller's onFail takes no text, so it is wrapped to fit. withoutText keeps an empty
    // onFail empty; a wrapper around it would throw std::bad_function_call when run.
    Call call = event("StartJourney", decoded(onSuccess, &journeyAnswer), withoutText(std::move(onFail)));
    call.attributes.add("JourneyId", journeyId).add("Heroes", std::move(heroes));
    send(std::move(call));
}

void NetworkHelper::SpeedupJourney(int slotId, int journeyId, int price, With<std::optional<int>> onSuccess,
                                   With<int> onTimeLeft, Failure onFail)
{
    // No "Gems" gives no value, which onSuccess can tell from 0 gems. A "Gems" that is null or not
    // whole throws.
    auto gemsTaken = [](const platform::ServiceAnswer& a) {
        std::optional<int> gems;
        if (a.scriptData.contains("Gems")) gems = decode::integer(a.scriptData, "Gems");
        return gems;
    };
    // The time is tested first, so an answer with both "TimeLeft" and "Gems" reports only the
    // time.
    Call call =
        event("SpeedupJourney", orTimeLeft(decoded(onSuccess, gemsTaken), onTimeLeft), std::move(onFail));
    call.attributes.add("SlotId", slotId).add("JourneyId", journeyId).add("Price", price);
    send(std::move(call));
}

void NetworkHelper::ClaimJourneyReward(int journeyId, With<OfflineBonusesData::JourneySlotRewards> onSuccess,
                                       With<int> onTimeLeft, Failure onFail)
{
    // Reads the rewards by the same rules as StartJourney: "Journey" must be there, its rewards
    // may be missing. Only here can "TimeLeft" turn the answer into a wait.
    Call call = event("ClaimJourneyReward", orTimeLeft(decoded(onSuccess, &journeyAnswer), onTimeLeft),
                      std::move(onFail));
    call.attributes.add("Id", journeyId);
    send(std::move(call));
}

// Takes no failure callback, so the caller hears only of a success.
void NetworkHelper::GetMissionReward(int missionId, int span, int rewardType, const std::string& mult,
                                     With<MissionRewardAnswer> onSuccess)
{
    // Indexed by the same rewardType that goes out with the request: 0 is "Gold", 3 is "Relics", 5
    // is "Rune". Reordering the list would make the decoder look for the wrong key.
    static constexpr const char* keys[] = {"Gold", "Mana", "Dust", "Relics", "Gems", "Rune"};
    Call call = event("GetMissionReward",
                      decoded(onSuccess,
                              [rewardType](const platform::ServiceAnswer& a) -> MissionRewardAnswer {
                                  // 5 is the last index of keys, so a key added there needs this
                                  // bound raised as well.
                                  if (rewardType < 0 || rewardType > 5)
                                      throw std::runtime_error("no such reward type");
                                  const char* key = keys[rewardType];
                                  // The answer must hold the kind that was asked for: with
                                  // rewardType 4 that is "Gems". child throws on null, so
                                  // lootItem's empty result for a null value cannot arise here.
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
                                  // An "Id" that is missing or not a text means no id, and the
                                  // call still succeeds; onSuccess then gets an empty optional.
                                  if (id == a.scriptData.end() || !id->is_string()) return std::nullopt;
                                  return id->get<std::string>();
                              }),
                      std::move(onFailed));
    call.attributes.add("MissionId", missionId).add("Span", span);
    send(std::move(call));
}

void NetworkHelper::MergeTutorialGems(int id, With<TutorialGemsAnswer> onSuccess, Failure onFail)
{
    Call call =
        event("MergeTutorialGems",
              decoded(onSuccess,
                      [](const platform::ServiceAnswer& a) {
                          // "Gems" is required and "Reward" is not: {"Gems": 40} gives 40 and no
                          // reward, {"Gems": 40, "Reward": 10} gives both. A null "Reward" throws,
                          // because contains is true for it and integer refuses null.
                          TutorialGemsAnswer paid{decode::integer(a.scriptData, "Gems"), std::nullopt};
                          if (a.scriptData.contains("Reward"))
                              paid.reward = decode::integer(a.scriptData, "Reward");
                          return paid;
                      }),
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

// Uses the same event key as the overload above but also sends an "Id", and it has no failure
// callback.
void NetworkHelper::MergeMerlinBonus(int type, int amount, int id, Success onSuccess)
{
    Call call = event("MergeMerlinBonus", plain(std::move(onSuccess)), nullptr);
    call.attributes.add("Type", type).add("Amount", amount).add("Id", id);
    send(std::move(call));
}
