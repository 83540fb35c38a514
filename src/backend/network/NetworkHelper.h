#pragma once
// The game's one way to its service: device login, the account download and, one operation per
// event, everything the player does that the service must confirm. Answers come back on a later
// frame; every operation takes a success and a failure callback, the failure with an error text.

#include "EventResults.h"
#include "OfflineBonusesData.h"
#include "RequestAttributes.h"
#include "RewardChest.h"
#include "ServiceClient.h"
#include "ShopData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the account download holds for parts of the game that keep it themselves.
struct AccountExtras
{
    int perkPoints = 0;
    // One flag for each paid step of the tutorial's reward popup.
    std::optional<std::vector<bool>> tutorialGems;
    std::optional<platform::Record> runes;
    platform::Record journeys;
    // The highest request id of a state report, or of an eclipse run's end, that the service took;
    // none when it does not say.
    std::optional<std::uint64_t> lastReportId;
};

struct QueuedRequest;

class NetworkHelper
{
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& error)>;

    // Whether the service's client reports itself available.
    static bool available();
    // Logged in: set by a successful login, cleared by a login error and by Disconnect.
    static bool connected();

    // Durable anonymous device login. Nothing happens while the client is unavailable. A new
    // account wipes the preferences and calls neither callback: the next attempt is the one that
    // loads.
    static void Connect(Success onSuccess, Failure onFailed);
    // Downloads the account and applies it to the shared state; "Not connected" at once when
    // not logged in. An answer that comes when `wanted` says no (a repeat's, once an earlier answer
    // has been applied and the game has moved on from it) changes nothing and calls neither callback.
    static void GetAccountDetails(Success onSuccess, Failure onFailed, std::function<bool()> wanted = {});
    static void Reconnect();
    static void Disconnect();

    using AnswerCallback = std::function<void(const platform::ServiceAnswer&)>;
    // What a success wrapper decodes: the call to make with the decoded values. Decoding throws for
    // a malformed answer, which then ends in the failure callback.
    using Decode = std::function<std::function<void()>(const platform::ServiceAnswer&)>;

    struct EventCall
    {
        explicit EventCall(std::string_view eventKey) : key(eventKey) {}
        std::string_view key;
        RequestAttributes attributes;
        Decode decode;
        Failure onFailed;
        // Blocking and retry for the events that do so only sometimes.
        bool asked = false;
        bool atHead = false;
        // Sends the event again after a failure, for the events that retry.
        std::function<void()> again;
        // Fills the attributes as the event leaves the queue instead, for figures that must match
        // the state report that left just before it.
        std::function<platform::Record()> fillWhenSent;
    };
    // The one mechanism behind every event operation: the options of the event's row, the
    // connection test (not connected ends in the failure callback on a later frame), the logged
    // and retried failures, the decoding, and the state report after some successes.
    static void queueEvent(EventCall call);

    // State report: gold, stage, wave and the heroes, filled when it leaves the queue. `reliedOn`:
    // the request queued next relies on it, so a failure of the service's own sends it again first.
    static void Ping(Success onSuccess = nullptr, Failure onFailed = nullptr, bool reliedOn = false);
    // The game leaves the foreground or quits: what waits is delivered at once, in order, and then
    // the state report.
    static void LastPing(Success onSuccess = nullptr);
    // Queued even before the first login, and sent once there is one.
    static void NotifyError(const std::string& message, const std::string& stackTrace);
    // What the state report carries: gold, stage and wave, and the heroes on the field.
    static std::optional<platform::Record> fillReport();
    // The stage that the latest state report told the service; an eclipse's restart is priced
    // from it.
    static int reportedStage() { return reportedStage_; }
    // The gold the service holds by the state reports, as it reads their text, less the prices it has
    // taken since: the newest report sent may still be refused, and the newest accepted may have
    // been overtaken by one still on its way, so the lower of the two.
    static double reportedGold() { return std::min(reportedGold_, acceptedGold_); }
    // What the gold purchases let go will take from the gold at hand when they are answered.
    static double goldPromised();
    // A purchase for which the game has found `balance()` enough at the tap: the state report goes
    // first and `buy` only once the balance and, for a purchase whose price the service takes from
    // the gold the report tells it (`GoldTaken::byTheService`), the gold it holds both still pay
    // `price`. The balance of a gold purchase counts the gold promised to the gold purchases let go
    // before it and not yet answered. The balance short by then fails with `shortOfMoney`; the
    // service short of gold only is told once more, and fails with `goldUnreported` if still short.
    // The event that `buy` queues is looked at again as it leaves the queue, against the balance
    // then and the gold the service holds by then: short, it is not sent, and fails the same way.
    // Sent, its gold price is promised until its answer, and a price the service takes counts
    // against the gold the service holds. Each of these failures is told only while the scene that
    // queued the report or the event it follows stands, as the queue tells a refusal.
    static constexpr const char* shortOfMoney = "NotEnoughMoney";
    static constexpr const char* goldUnreported = "GoldUnreported";
    // Who takes a purchase's price from the gold: the service, from the gold the report tells it (the
    // game takes the same from its own on the answer); the game alone, on the answer; or nobody,
    // the price being in mana, dust or gems.
    enum class GoldTaken
    {
        byTheService,
        byTheGame,
        none
    };
    static void ReportThenBuy(double price, GoldTaken taken, std::function<double()> balance, Success buy,
                              Failure failed);

    static void GemsDecrease(int amount, Success onSuccess, Failure onFailed);
    // Blocking when someone waits for it (a success callback); tried again at the head until it
    // gets through.
    static void ChestGetSlots(Success onSuccess, bool retry = false);

    // Stage loot: the table of the current stage, that of a loot goblin just killed, and the merge
    // of one kind of it once dropped.
    static void GetEnemyStageLoot(bool retry = false);
    static void GetGoblinLoot();
    // A mana merge carries "Boost", the timed multiplier the battle dropped the mana with, which the
    // service cannot know by itself.
    static void MergeEnemyDropLoot(const std::string& loot, bool fromGoblin, bool retry = false,
                                   std::optional<double> manaBoost = std::nullopt);
    static inline AccountExtras accountExtras;

    // Runes whose merge gave them their ids; the rune inventory takes them.
    static inline std::function<void(std::shared_ptr<OfflineBonusesData::Rune>)> onRuneMerged;

    // The stored tutorial stage cases that force a drop, and their attribute; empty when none.
    static std::string_view tutorialLootCase(int tutorialStage, int stage);

    template <class... T>
    using With = std::function<void(T...)>;

    // Heroes, perks and runes.
    static void HeroBuy(const std::string& name, AnswerCallback onSuccess, Failure onFailed);
    static void HeroRankUp(const std::string& heroName, int gems, Success onSuccess, Failure onFailed);
    // The rank-up price: mana, then relics.
    static void HeroRankUpPriceGet(const std::string& heroName, With<double, int> onSuccess,
                                   Failure onFailed);
    // The answer's "Hero" record, none without one.
    static void SwapHero(const std::string& hero, With<std::optional<platform::Record>> onSuccess,
                         Failure onFailed);
    // Whether a swap of the hero waits in the queue or is out unanswered: the service may have
    // taken him from the party already, or will before whatever is queued behind it.
    static bool swapUnderWay(const std::string& hero);
    // The same for a rank-up of the hero, whose answer may make him anew in his next form.
    static bool rankUpUnderWay(const std::string& hero);
    static void ActiveSkillCast(const std::string& hero, Success onSuccess, Failure onFailed);
    // `perk` 0 is the node's left perk; the amount is sent whole, cut towards zero.
    static void PerkRankup(const std::string& hero, int node, int perk, const std::string& resource,
                           double amount, Success onSuccess, Failure onFailed);
    static void PerkReset(const std::string& hero, int node, int amount, Success onSuccess, Failure onFailed);
    static void EquipRune(const std::string& heroId, const std::string& runeId, Success onSuccess,
                          Failure onFailed);
    static void UnequipRune(const std::string& runeId, Success onSuccess, Failure onFailed);
    // The upgraded or ranked-up rune, none when the answer holds none.
    static void UpgradeRune(const std::string& runeId,
                            With<std::shared_ptr<OfflineBonusesData::Rune>> onSuccess, Failure onFailed);
    static void RankupRune(const std::string& runeId,
                           With<std::shared_ptr<OfflineBonusesData::Rune>> onSuccess, Failure onFailed);
    static void RerollRune(const std::string& runeId, Success onSuccess, Failure onFailed);
    // A reroll made on the game, stored with its new properties and its price in gems or free points.
    static void RerollRune(const std::string& runeId, platform::Record properties, std::optional<int> gems,
                           std::optional<int> freeRerolls, Success onSuccess, Failure onFailed);
    static void IdentifyRuneProperty(const std::string& runeId, int propertyIndex, Success onSuccess,
                                     Success onFail);

    // Shop, purchases and rewards.
    enum class BonusType
    {
        Progress,
        Loot,
        Gold,
        Charge,
        Other
    };
    static void SlotBuy(const std::string& slotName, int slotId, const std::string& heroType,
                        AnswerCallback onSuccess, Failure onFailed);
    static void DropBuy(int chestNumber, Success onSuccess, Failure onFailed);
    static void EssentialBuy(const std::string& essentialName, int essentialNumber, Success onSuccess,
                             Failure onFailed);
    static void GetShop(With<ShopData> onSuccess, Failure onFailed);
    // Always the day's 150 gems; the answer is not read.
    static void ClaimDailyReward(With<int> onSuccess, Failure onFailed);
    static void MultiplierChange(const std::string& type, float value, Success onSuccess, Failure onFailed);
    static void ClaimBonus(int id, With<OfflineBonusesData::Item> onSuccess, Failure onFailed);
    static void AdBonusApply(BonusType bonusType, int slotNumber, With<double> onSuccess, Failure onFailed);
    static void MergeAdReward(platform::Record reward, Success onSuccess);
    static void GiveResources(const std::string& loot, double amount, Success onSuccess, Failure onFail);
    static void ExchangeGetPrice(const std::string& resourceName, const std::string& resourceType,
                                 const std::string& amount, With<double> onSuccess, Failure onFailed);
    static void Exchange(const std::string& resourceName, const std::string& resourceType,
                         const std::string& amount, With<OfflineBonusesData::Item> onSuccess,
                         Failure onFailed);
    // Hands a completed store purchase to the service, which grants it once: a gem pack or the
    // monthly card, whose answer lists the gems; a bundle, whose answer lists its rewards (a
    // chest among them) and says whether anything was credited. Not connected, it fails on a
    // later frame and the purchase stays with the store.
    static void BuyGemsPack(const std::string& gemsPack, const platform::StorePurchase& purchase,
                            With<IAPResponse, std::vector<OfflineBonusesData::Item>> onSuccess,
                            Failure onFailed);
    static void BuyBundle(const std::string& gemsPack, const platform::StorePurchase& purchase,
                          With<std::vector<OfflineBonusesData::Item>, bool> onSuccess, Failure onFailed);

    // Chests. A chest not ready by the service's clock is not opened: its time left goes to onTimeLeft.
    static void OpenChest(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                          With<int> onTimeLeft, Failure onFailed);
    static void ChestBuy(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                         Failure onFailed);
    static void ChestStartUnlock(int chestNumber, With<RewardChest> onSuccess, Failure onFailed);
    // `liberatorFree`: the chest is within the Liberator's free last seconds, and is unlocked for
    // nothing; the service checks it, and names its own time left for a chest not within them.
    static void ChestUnlock(int chestNumber, With<std::shared_ptr<OfflineBonusesData::Chest>> onSuccess,
                            Failure onFail, bool liberatorFree = false, With<int> onTimeLeft = {});
    // The added chest also joins the chest list.
    static void DebugDropChest(With<RewardChest> onSuccess, Failure onFailed);

    // World-map buildings.
    static void MapGet(With<std::vector<platform::Record>> onSuccess, Failure onFailed);
    // What one building pays: the amount the game counted, the gold or mana coefficient it counted
    // with (1 for none) and, for relics, the relic key of the hero picked.
    struct BuildingCollection
    {
        int id = 0;
        double amount = 0;
        double coef = 1;
        std::string hero;
    };
    static void BuildingCollect(const BuildingCollection& collection, Success onSuccess, Failure onFailed);
    static void BuildingCollectAll(const std::vector<BuildingCollection>& collections, Success onSuccess,
                                   Failure onFailed);
    static void BuildingUpgrade(int id, Success onSuccess, Failure onFailed);
    static void UpgradeReady(int id, Success onSuccess, Failure onFailed);
    // The gem price the game showed and charges.
    static void BuildingUpgradeSpeedUp(int id, int price, Success onSuccess, Failure onFailed);

    // The eclipse.
    static void EclipseGetPossibleRewards(With<PossibleRewards> onSuccess, Failure onFailed);
    // What an eclipse start asks for: the stage the run would restart at for nothing, the stage
    // chosen, and the gems that the difference costs.
    struct EclipseOffer
    {
        int defaultStage = 1;
        int selectedStage = 1;
        int price = 0;
    };
    // The offer is made as the start leaves the queue, from the stage that the state report just
    // ahead of it carries; the success is told the offer that was sent.
    // A service whose wait for the next eclipse is not over starts nothing and names that wait,
    // which the eclipse record takes before onWait is told.
    static void EclipseStart(std::function<EclipseOffer()> offer,
                             std::function<void(const EclipseOffer&)> onSuccess, Success onWait,
                             Failure onFailed);
    static void EclipseStartFake(int defaultStage, int selectedStage, int price, Success onSuccess,
                                 Failure onFailed);
    // Decodes the whole answer before anything is applied, so a broken answer changes nothing.
    static void EclipseFinish(int stages, With<EclipseRewardData> onSuccess, Failure onFailed);

    // Journeys, missions, tutorial rewards and the Merlin bonus.
    static void StartJourney(int journeyId, std::vector<int> heroes,
                             With<OfflineBonusesData::JourneySlotRewards> onSuccess, Success onFail);
    // Passes on the gems the service took, when it names them. The price is the one shown; a
    // service that holds more time left than it pays for does nothing and names that time, as it
    // does for a claim of a journey not over by its clock.
    static void SpeedupJourney(int slotId, int journeyId, int price, With<std::optional<int>> onSuccess,
                               With<int> onTimeLeft, Failure onFail);
    static void ClaimJourneyReward(int journeyId, With<OfflineBonusesData::JourneySlotRewards> onSuccess,
                                   With<int> onTimeLeft, Failure onFail);
    static void GetMissionReward(int missionId, int span, int rewardType, const std::string& mult,
                                 With<MissionRewardAnswer> onSuccess);
    static void MergeMissionReward(int missionId, int span, With<std::optional<std::string>> onSuccess,
                                   Failure onFailed = nullptr);
    static void MergeTutorialGems(int id, With<TutorialGemsAnswer> onSuccess, Failure onFail);
    static void MergeMerlinBonus(int type, int amount, Success onSuccess, Failure onFail);
    // A time bonus for one chest slot or journey, named by its id.
    static void MergeMerlinBonus(int type, int amount, int id, Success onSuccess);

private:
    static void reportThenBuy(double price, GoldTaken taken, std::function<double()> balance, Success buy,
                              Failure failed, bool tellAgain);
    static void buyWhileTheGoldPays(double price, GoldTaken taken, const std::function<double()>& balance,
                                    const Success& buy, const Failure& failed);
    // A state report that, once the service accepts it, tells the gold the service holds.
    static void followAcceptance(QueuedRequest& report);
    // The promise of a purchase let go is kept till its answer; the account download, which shows
    // the account after what went before it, forgets them all.
    struct GoldPromise
    {
        double price = 0;
        // Reports filled before it was kept: one filled after it told the gold without its price.
        std::uint64_t reportsBefore = 0;
        // What it will promise as its purchase leaves.
        double asked = 0;
        // The service takes it from the gold the reports told it.
        bool takenByService = false;
    };
    static void keepPromise(const std::shared_ptr<GoldPromise>& promise);
    static void release(const std::shared_ptr<GoldPromise>& promise);
    // Given by a purchase to the event its `buy` queues next, with the promise of its gold; taken by
    // that event.
    static inline std::function<bool()> purchaseLeaves_;
    static inline std::shared_ptr<GoldPromise> purchasePromise_;
    static inline int reportedStage_ = 0;
    static inline double reportedGold_ = 0;
    // The gold of the newest report the service accepted (or of the account download), less the
    // prices it has taken since; `acceptedReport_` is that report's place among those filled.
    static inline double acceptedGold_ = 0;
    static inline std::uint64_t acceptedReport_ = 0;
    static inline std::uint64_t reportsFilled_ = 0;
    // All the gold prices the service has taken from reported gold, counted up as purchases leave.
    static inline double goldTakenByService_ = 0;
    // Each lives with the request that made it: one that goes unanswered for good promises nothing.
    static inline std::vector<std::weak_ptr<GoldPromise>> goldPromises_;
};
