#include "NetworkHelper.h"

#include "Hero.h"
#include "Main.h"
#include "Shop.h"

#include "AnalyticsManager.h"
#include "AnswerDecoders.h"
#include "Config.h"
#include "EclipseData.h"
#include "EventOptions.h"
#include "GameServices.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkClient.h"
#include "Random.h"
#include "RateGameManager.h"
#include "SavingSystem.h"
#include "ServiceClient.h"
#include "Slots.h"
#include "TutorialManager.h"
#include "TutorialRules.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

constexpr const char* languageKey = "Lang";

// A player who never got past the opening plays it again as a new player, who is greeted as one and
// reports the device rather than a returning session.
void startTutorialFromItsBeginning()
{
    Globals::newPlayer = true;
    TutorialManager::Init(TutorialTier::Full, tutorial::openingBattle);
}

void repairTutorialStage(int serverStage)
{
    const auto repaired = tutorial::loginRepair(TutorialManager::tutorialStage(), serverStage);
    if (!repaired) return;
    if (*repaired == tutorial::openingBattle)
        startTutorialFromItsBeginning();
    else if (*repaired == tutorial::chestsLesson)
        TutorialManager::Init(TutorialTier::Full, *repaired);
    else
        TutorialManager::setTutorialStage(*repaired);
}

int requireInt(const platform::Record& record, const char* key)
{
    auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer())
        throw std::runtime_error(fmt::format("the answer has no whole number \"{}\"", key));
    return found->get<int>();
}

// The welcome-back bundle of a login: what happened while the game was closed.
OfflineBonusesData readOfflineBonuses(const platform::Record& data)
{
    OfflineBonusesData bundle;
    if (auto progress = data.find("progress"); progress != data.end() && progress->is_object())
        bundle.progress = OfflineBonusesData::readProgress(*progress);
    if (auto loot = data.find("loot"); loot != data.end() && !loot->is_null()) {
        if (!loot->is_array()) throw std::runtime_error("\"loot\" is not a list");
        for (const platform::Record& record : *loot) {
            if (!record.is_object()) throw std::runtime_error("a loot record is not a record");
            for (auto& [key, value] : record.items()) {
                AnswerDecoders::Item item = AnswerDecoders::lootItem(key, value);
                if (auto chest = std::dynamic_pointer_cast<OfflineBonusesData::Chest>(item))
                    bundle.AddChest(std::move(chest));
                else if (auto rune = std::dynamic_pointer_cast<OfflineBonusesData::Rune>(item))
                    bundle.AddRune(std::move(rune));
                else
                    bundle.loot.push_back(std::move(item));
            }
        }
    }
    if (auto bonuses = data.find("ad_bonuses"); bonuses != data.end() && bonuses->is_object())
        bundle.bonuses = OfflineBonusesData::readAdBonuses(*bonuses);
    if (auto skills = data.find("skills"); skills != data.end() && skills->is_object()) {
        for (auto& [hero, charges] : skills->items()) {
            if (!charges.is_array()) continue;
            std::vector<int> list;
            for (const platform::Record& c : charges)
                if (c.is_number_integer()) list.push_back(c.get<int>());
            if (!list.empty()) bundle.skills.emplace_back(hero, std::move(list));
        }
    }
    if (auto bosses = data.find("bosses"); bosses != data.end() && bosses->is_array())
        for (const platform::Record& boss : *bosses)
            if (boss.is_string()) bundle.bosses.push_back(boss.get<std::string>());
    return bundle;
}

// Returns whether the answer let the game go on (an existing account).
bool parseAuthenticationResponse(const platform::ServiceAnswer& answer)
{
    const int stage = requireInt(answer.scriptData, "Stage");
    Globals::newPlayer = answer.newPlayer;
    if (answer.newPlayer) {
        Globals::userProperties().baseUserProperties.segmentation_parameter =
            engine::Random::cosmetic().value();
        // The wipe is of the last account's progress; the language the player already reads in stays,
        // or every text would change under a new player at the first download.
        const std::string language = SavingSystem::LoadString(languageKey, "");
        // So are the request ids given out, which the service remembers.
        const std::string lastId = SavingSystem::LoadString(NetworkClient::lastIdKey, "");
        SavingSystem::DeleteAll();
        if (!language.empty()) SavingSystem::SaveString(languageKey, language);
        if (!lastId.empty()) SavingSystem::SaveString(NetworkClient::lastIdKey, lastId);
        AnalyticsManager::SendRegisterEvent();
        if (TutorialManager::showTutorial)
            TutorialManager::Init(TutorialTier::Full, TutorialManager::newPlayerStage);
        return false;
    }
    repairTutorialStage(stage);
    // Read whole before it replaces the bundle, so a broken answer leaves the last one.
    OfflineBonusesData bundle = readOfflineBonuses(answer.scriptData);
    Globals::offlineBonuses = std::move(bundle);
    return true;
}

double requireNumberText(const platform::Record& record, const char* key)
{
    return AnswerDecoders::numberText(record, key);
}

// The wave arrives counted on from the stage's start; 0 is the last wave.
int waveOfStage(int wave)
{
    constexpr int wavesPerStage = 5;
    const int w = wave % wavesPerStage;
    return w == 0 ? wavesPerStage : w;
}

double requireNumber(const platform::Record& record, const char* key)
{
    const platform::Record& value = AnswerDecoders::child(record, key);
    if (!value.is_number()) throw std::runtime_error(fmt::format("\"{}\" is not a number", key));
    const double n = value.get<double>();
    if (!std::isfinite(n)) throw std::runtime_error(fmt::format("\"{}\" is not finite", key));
    return n;
}

// The journeys need the owned slot count; their state is checked here and kept for the journeys.
void checkJourneys(const platform::Record& details)
{
    const platform::Record& journeys = AnswerDecoders::child(details, "Journeys");
    AnswerDecoders::integer(AnswerDecoders::child(details, "Slots"), "Journeys");
    if (!AnswerDecoders::child(journeys, "FinishedJourneys").is_array())
        throw std::runtime_error("\"FinishedJourneys\" is not a list");
    if (!AnswerDecoders::child(journeys, "MaxFinishedJourneys").is_object())
        throw std::runtime_error("\"MaxFinishedJourneys\" is not a record");
    if (!AnswerDecoders::child(journeys, "Slots").is_array())
        throw std::runtime_error("\"Slots\" is not a list");
}

// The essentials' levels as the service keeps them; neither stands below its first card.
struct EssentialLevels
{
    static constexpr int first = 1;
    int liberator = first;
    int locksmith = first;
};

// The purchase bonus as the service keeps it.
struct PurchaseBonus
{
    int number = 1;
    bool ready = false;
    double goldCoef = 1;
    double manaCoef = 1;
};

// The purses and what the run has collected into them.
struct Balances
{
    double gold = 0;
    double mana = 0;
    double collectedMana = 0;
    double collectedGold = 0;
    int gems = 0;
    double dust = 0;
};

Balances readBalances(const platform::Record& details, const platform::Record& balances)
{
    Balances read;
    read.gold = requireNumberText(details, "Gold");
    read.mana = requireNumberText(details, "Mana");
    read.collectedMana = requireNumberText(details, "CollectedMana");
    read.collectedGold = requireNumberText(details, "CollectedGold");
    // Gems are whole: a fraction is cut towards zero.
    const double gems = requireNumber(balances, "Gems");
    read.gems = static_cast<int>(std::clamp(std::trunc(gems), double(INT32_MIN), double(INT32_MAX)));
    read.dust = requireNumber(balances, "Dust");
    return read;
}

std::vector<nlohmann::ordered_json> readHeroes(const platform::Record& details)
{
    std::vector<nlohmann::ordered_json> heroes;
    if (auto list = details.find("Heroes"); list != details.end() && list->is_array())
        heroes.assign(list->begin(), list->end());
    return heroes;
}

std::optional<Slots> readSlots(const platform::Record& details)
{
    auto found = details.find("Slots");
    if (found == details.end() || !found->is_object()) return std::nullopt;
    return Slots{requireInt(*found, "Chests"), requireInt(*found, "Journeys"), requireInt(*found, "Bosses"),
                 requireInt(*found, "Loot")};
}

std::optional<std::vector<bool>> readTutorialGems(const platform::Record& details)
{
    auto found = details.find("TutorialGems");
    if (found == details.end() || !found->is_array()) return std::nullopt;
    std::vector<bool> flags;
    for (const platform::Record& flag : *found) {
        if (!flag.is_boolean()) throw std::runtime_error("\"TutorialGems\" holds more than flags");
        flags.push_back(flag.get<bool>());
    }
    return flags;
}

std::optional<EclipseData> readEclipse(const platform::Record& details)
{
    auto found = details.find("Eclipse");
    if (found == details.end() || !found->is_object()) return std::nullopt;
    EclipseData eclipse;
    eclipse.UntilNextEclipse = std::max(0, requireInt(*found, "UntilNextEclipse"));
    eclipse.Total = requireInt(*found, "Total");
    if (auto finished = found->find("Finished"); finished != found->end() && finished->is_boolean())
        eclipse.Finished = finished->get<bool>();
    return eclipse;
}

std::vector<RewardChest> readChestSlots(const platform::Record& details)
{
    std::vector<RewardChest> chests;
    if (auto found = details.find("ChestSlots"); found != details.end() && found->is_array())
        for (const platform::Record& record : *found)
            chests.push_back(AnswerDecoders::chestSlot(record));
    return chests;
}

std::optional<platform::Record> readRunes(const platform::Record& details)
{
    if (auto found = details.find("Runes"); found != details.end() && found->is_object()) return *found;
    return std::nullopt;
}

std::vector<std::pair<std::string, int>> readRelics(const platform::Record& details)
{
    std::vector<std::pair<std::string, int>> relics;
    if (auto found = details.find("Relics"); found != details.end() && found->is_object())
        for (auto& [key, count] : found->items())
            relics.emplace_back(key, requireInt(*found, key.c_str()));
    return relics;
}

std::optional<PurchaseBonus> readPurchaseBonus(const platform::Record& details)
{
    auto found = details.find("PurchaseBonus");
    if (found == details.end() || !found->is_object()) return std::nullopt;
    const auto ready = found->find("Ready");
    if (ready == found->end() || !ready->is_boolean())
        throw std::runtime_error("\"PurchaseBonus\" has no \"Ready\" flag");
    return PurchaseBonus{requireInt(*found, "Number"), ready->get<bool>(), requireNumber(*found, "GoldCoef"),
                         requireNumber(*found, "ManaCoef")};
}

// Whether the rating's gift is paid: one whose answer was lost is not offered again.
bool readRatingGiftPaid(const platform::Record& details)
{
    auto found = details.find("RatingGiftPaid");
    return found != details.end() && found->is_boolean() && found->get<bool>();
}

// The essentials' levels as the service counts them: a purchase whose answer was lost (the game quit
// or was killed while it was on its way) still raised them there.
std::optional<EssentialLevels> readEssentials(const platform::Record& details)
{
    auto found = details.find("Essentials");
    if (found == details.end() || !found->is_object()) return std::nullopt;
    return EssentialLevels{std::max(requireInt(*found, "Liberator"), EssentialLevels::first),
                           std::max(requireInt(*found, "Locksmith"), EssentialLevels::first)};
}

// The whole account as one download brings it.
struct AccountDetails
{
    std::vector<nlohmann::ordered_json> heroes;
    std::optional<Slots> slots;
    // The stage, and its wave counted from the stage's start.
    int wave = 0;
    int stage = 0;
    Balances balances;
    int perkPoints = 0;
    std::optional<std::vector<bool>> tutorialGems;
    std::optional<EclipseData> eclipse;
    std::vector<RewardChest> chests;
    platform::Record journeys;
    std::optional<platform::Record> runes;
    std::vector<std::pair<std::string, int>> relics;
    std::optional<PurchaseBonus> bonus;
    bool ratingGiftPaid = false;
    std::optional<EssentialLevels> essentials;
    std::optional<std::uint64_t> lastReportId;
};

// Reads every section, in this order, before anything is applied; the first broken one throws.
AccountDetails readAccountDetails(const platform::ServiceAnswer& answer)
{
    const platform::Record& details = answer.scriptData;
    if (!details.is_object()) throw std::runtime_error("the account is not a record");
    AccountDetails account;
    account.heroes = readHeroes(details);
    account.slots = readSlots(details);
    account.wave = waveOfStage(requireInt(details, "Wave"));
    account.stage = requireInt(details, "Stage");
    account.balances = readBalances(details, answer.balances);
    account.perkPoints = requireInt(details, "PerkPoints");
    account.tutorialGems = readTutorialGems(details);
    account.eclipse = readEclipse(details);
    account.chests = readChestSlots(details);
    checkJourneys(details);
    account.journeys = details.at("Journeys");
    account.runes = readRunes(details);
    account.relics = readRelics(details);
    account.bonus = readPurchaseBonus(details);
    account.ratingGiftPaid = readRatingGiftPaid(details);
    account.essentials = readEssentials(details);
    account.lastReportId = answer.lastReportId;
    return account;
}

void applyBalances(const Balances& balances)
{
    Globals::setGold(balances.gold);
    Globals::setMana(balances.mana);
    // After the balances, whose setters count what they add.
    Globals::maxMana = balances.collectedMana;
    Globals::maxGold = balances.collectedGold;
    Globals::setGem(balances.gems);
    Globals::setDust(balances.dust);
}

void applyPurchaseBonus(const PurchaseBonus& bonus)
{
    Globals::setBonusNumber(bonus.number);
    Globals::setShopBonusReady(bonus.ready);
    Globals::setGoldCoef(static_cast<float>(bonus.goldCoef));
    Globals::setManaCoef(static_cast<float>(bonus.manaCoef));
}

// Applies a read account in the order its parts depend on each other.
void applyAccountDetails(AccountDetails account)
{
    Globals::chests = std::move(account.chests);
    Globals::heroes = std::move(account.heroes);
    if (account.slots) Globals::setSlots(*account.slots);
    Globals::setStage(account.stage);
    Globals::wave = account.wave;
    applyBalances(account.balances);
    if (account.eclipse) Globals::setEclipseData(*account.eclipse);
    if (account.essentials) {
        Globals::setLiberatorLevel(account.essentials->liberator);
        Globals::setLocksmithLevel(account.essentials->locksmith);
    }
    if (account.ratingGiftPaid) RateGameManager::setGiftTaken();
    if (account.bonus) applyPurchaseBonus(*account.bonus);
    // Every download sets the tables up again; the journeys read theirs.
    Config::Init();
    Globals::setRelics(account.relics);
    if (account.tutorialGems) TutorialManager::gemsCollected = *account.tutorialGems;
    NetworkHelper::accountExtras =
        AccountExtras{account.perkPoints, std::move(account.tutorialGems), std::move(account.runes),
                      std::move(account.journeys), account.lastReportId};
    Main::setPerkPoints(account.perkPoints);
    // The rune inventory and the journeys need their tables, so the game scene reads their records
    // from accountExtras when it builds them (Main::onStart).
}

// Reads the whole account first and applies it after, so an answer that fails half-way leaves the
// shared state as it was instead of half of one account and half of the other.
void parseAccountDetailsResponse(const platform::ServiceAnswer& answer)
{
    applyAccountDetails(readAccountDetails(answer));
}

} // namespace

bool NetworkHelper::connected()
{
    return NetworkClient::instance().connected();
}

bool NetworkHelper::available()
{
    return GameServices::hasService() && GameServices::service().available();
}

void NetworkHelper::Connect(Success onSuccess, Failure onFailed)
{
    if (!available()) return;
    GameServices::service().deviceLogin([onSuccess, onFailed](const platform::ServiceAnswer& answer) {
        if (answer.failed()) {
            NetworkClient::instance().disconnect();
            if (onFailed) onFailed(answer.error.dump());
            return;
        }
        // A lost or unsaved count of ids would otherwise hand out ids the service has answered.
        NetworkClient::instance().answeredUpTo(answer.lastRequestId);
        NetworkClient::instance().setConnected();
        bool goOn = false;
        try {
            goOn = parseAuthenticationResponse(answer);
        } catch (const std::exception& e) {
            if (onFailed) onFailed(e.what());
            return;
        }
        if (goOn && onSuccess) onSuccess();
    });
}

void NetworkHelper::GetAccountDetails(Success onSuccess, Failure onFailed, std::function<bool()> wanted)
{
    if (!connected()) {
        if (onFailed) onFailed("Not connected");
        return;
    }
    auto onAnswer = [onSuccess, onFailed, wanted = std::move(wanted)](const platform::ServiceAnswer& answer) {
        if (wanted && !wanted()) return;
        if (answer.failed()) {
            if (onFailed) onFailed(answer.error.dump());
            return;
        }
        auto& base = Globals::userProperties().baseUserProperties;
        base.country_ip = answer.country;
        base.country_store = answer.country;
        try {
            parseAccountDetailsResponse(answer);
        } catch (const std::exception& e) {
            const std::string where = "NetworkHelper::ParseAccountDetailsResponse";
            engine::Log::error(fmt::format("GetAccountDetails: {}", e.what()), where);
            NotifyError(e.what(), where);
            if (onFailed) onFailed(e.what());
            return;
        }
        // The account as the service holds it after what went before the download.
        acceptedGold_ = Globals::gold();
        acceptedReport_ = reportsFilled_;
        goldPromises_.clear();
        if (onSuccess) onSuccess();
    };
    // Requests left from before a restart reach the service first, so the download shows them, and
    // it is asked once they are answered, so no answer to them counts again what it shows.
    NetworkClient::instance().deliverBeforeDownload([onAnswer = std::move(onAnswer)] {
        GameServices::service().accountDetails(NetworkClient::instance().holdUntilDownloadHeard(onAnswer));
    });
}

void NetworkHelper::Reconnect()
{
    if (GameServices::hasService()) GameServices::service().reconnect();
}

void NetworkHelper::Disconnect()
{
    if (GameServices::hasService()) GameServices::service().reset();
    NetworkClient::instance().disconnect();
}

// ---- Events ---------------------------------------------------------------------------------

namespace {

constexpr std::string_view notConnected = "Not connected";

// Calls a failure callback on a later frame, never inside the operation that failed.
void failLater(NetworkHelper::Failure onFailed, std::string error)
{
    if (!onFailed) return;
    engine::Loop::instance().post(
        [onFailed = std::move(onFailed), error = std::move(error)] { onFailed(error); });
}

} // namespace

void NetworkHelper::queueEvent(EventCall call)
{
    const EventOptions& options = eventOptions(call.key);
    if (!connected()) {
        failLater(std::move(call.onFailed), std::string(notConnected));
        return;
    }
    auto build = [&] {
        QueuedRequest request;
        request.key = std::string(call.key);
        request.attributes = call.attributes.take();
        if (call.fillWhenSent)
            request.fillWhenSent = [fill = call.fillWhenSent]() -> std::optional<platform::Record> {
                return fill();
            };
        request.goesWhenSent = std::exchange(purchaseLeaves_, nullptr);
        const std::shared_ptr<GoldPromise> promise = std::exchange(purchasePromise_, nullptr);
        request.blocking = options.isBlocking(call.asked);
        request.timeoutSeconds = options.timeoutSeconds;
        request.read = options.read;
        request.failureOutlivesScene = options.failureOutlivesScene;
        request.creditedAlready = options.creditedAlready;
        request.paysGold = options.paysGold;
        request.goldPrice = promise ? promise->asked : 0;
        request.goldTakenByService = promise && promise->takenByService;
        const bool retries = options.retries(call.asked);
        auto failed = [&options, onFailed = call.onFailed, again = call.again, retries,
                       promise](const std::string& error) {
            // Refused, it took nothing: a report that left its price out told the service less
            // gold than the player holds, and a fresh one tells it again.
            const bool toldWithoutPrice =
                promise && promise->price > 0 && reportsFilled_ > promise->reportsBefore;
            release(promise);
            if (!options.logPrefix.empty()) engine::Log::error(fmt::format("{}{}", options.logPrefix, error));
            if (retries && again && NetworkClient::instance().mayRetry()) again();
            if (onFailed) onFailed(error);
            if (toldWithoutPrice) Ping();
        };
        request.onFailed = failed;
        // The scene it is asked in, as the queue stamps it (QueuedRequest::scene).
        const std::uint64_t scene = HeldBalances::scene();
        request.onSuccess = [&options, decode = call.decode, failed, promise,
                             scene](const platform::ServiceAnswer& answer) {
            std::function<void()> deliver;
            try {
                if (decode) deliver = decode(answer);
            } catch (const std::exception& e) {
                // The service answered what the game cannot read: the same failure path as a refusal,
                // with its log line and its retry, not silence.
                engine::Log::warning(
                    fmt::format("The answer to {} could not be read: {}", options.key, e.what()));
                // Heard once that scene has gone, it tells nobody, as a refusal then does.
                if (scene == HeldBalances::scene() || options.failureOutlivesScene)
                    failed(e.what());
                else
                    release(promise);
                return;
            }
            // The answer takes the gold it was promised from the gold at hand.
            release(promise);
            if (deliver) deliver();
            if (options.followUpPing) Ping();
        };
        if (call.atHead)
            NetworkClient::instance().AddToTopOfQueue(std::move(request));
        else
            NetworkClient::instance().AddToQueue(std::move(request));
    };
    if (options.guard.empty()) {
        build();
        return;
    }
    try {
        build();
    } catch (const std::exception& e) {
        failLater(call.onFailed, fmt::format("{} Failed. Error:\n{}\n{}", options.guard, e.what(), ""));
    }
}

namespace {

constexpr std::string_view castKey = "ActiveSkillCast";
constexpr std::string_view swapKey = "HeroSwap";
constexpr std::string_view rankUpKey = "HeroRankUp";

// Most events name their hero "Hero"; a rank-up names him "Name".
bool isRequestOf(const QueuedRequest& request, std::string_view key, const std::string& hero,
                 const char* attribute = "Hero")
{
    if (request.key != key || !request.attributes.is_object()) return false;
    const auto named = request.attributes.find(attribute);
    return named != request.attributes.end() && *named == hero;
}

// Whether a request of the hero waits in the queue or is out unanswered.
bool underWay(std::string_view key, const std::string& hero, const char* attribute = "Hero")
{
    const auto ofHero = [&](const QueuedRequest& request) {
        return isRequestOf(request, key, hero, attribute);
    };
    const NetworkClient& client = NetworkClient::instance();
    return std::ranges::any_of(client.queue(), ofHero) || client.anyOut(ofHero);
}

// The casts of the hero that wait in the queue, not yet sent.
int castsQueued(const std::string& hero)
{
    const auto& queue = NetworkClient::instance().queue();
    return static_cast<int>(std::ranges::count_if(
        queue, [&hero](const QueuedRequest& request) { return isRequestOf(request, castKey, hero); }));
}

// Whether a request of the hero is out and unanswered, or was sent before an outage and waits to go
// again under its own id: the service may have done it already, or lost it and do it when it comes
// again. One still in the queue, never sent, reaches the service after the report being filled.
bool sentUnanswered(std::string_view key, const std::string& hero)
{
    const auto ofHero = [key, &hero](const QueuedRequest& request) {
        return isRequestOf(request, key, hero);
    };
    const auto sentBefore = [&ofHero](const QueuedRequest& request) {
        return ofHero(request) && request.id != 0;
    };
    return NetworkClient::instance().anyOut(ofHero) ||
           std::ranges::any_of(NetworkClient::instance().queue(), sentBefore);
}

} // namespace

bool NetworkHelper::swapUnderWay(const std::string& hero)
{
    return underWay(swapKey, hero);
}

bool NetworkHelper::rankUpUnderWay(const std::string& hero)
{
    return underWay(rankUpKey, hero, "Name");
}

std::optional<platform::Record> NetworkHelper::fillReport()
{
    if (!connected()) return std::nullopt;
    // The service believes the client on gold, so it never hears of a debt.
    if (Globals::gold() < 0) Globals::setGold(0);
    // The gold purchases sent and still unanswered are done as they reach the service, and their
    // answers take the prices from the gold at hand: told the gold with them, the service would keep
    // the purchases and the prices too, for good should the game die before those answers. So are
    // those never sent that wait ahead of a report filled before it leaves (at a disconnect).
    const NetworkClient::GoldAhead ahead = NetworkClient::instance().goldAheadOfFilling();
    const double promised = goldPromised() + ahead.price;
    const std::string gold = rules::numberText(std::max(0.0, Globals::gold() - promised));
    // What the service takes of those ahead comes off as they leave, as it did of those sent.
    reportedGold_ = rules::parseNumberText(gold).value_or(0) + ahead.takenByService;
    RequestAttributes attributes;
    attributes.add("Gold", gold).add("Stage", Globals::stage()).add("WaveOnStage", Globals::wave);
    // The heroes on the field with their skill levels, cooldown and charges; a hero absent from
    // the report stays as the service has it. A hero whose swap was sent and is still to be
    // answered, or whose new charge slot is still to be answered, is left out: the service may have
    // benched him or count the slot already, and would refuse the whole report for him. A swap still
    // in the queue reaches the service after this report, so the hero still stands there and is
    // reported: a recharge must reach it ahead of a cast queued before the swap. A cast still in the
    // queue takes its charge off after this report, so the report counts that charge as left; a
    // hero with a cast out and unanswered is left out, since nobody knows yet whether it took its
    // charge.
    platform::Record heroes = platform::Record::array();
    for (const Hero* hero : Main::GetAllHeroes())
        if (!sentUnanswered(swapKey, hero->name()) && !Shop::chargeSlotAsked(hero->name()) &&
            !sentUnanswered(castKey, hero->name()))
            heroes.push_back(hero->heroData(castsQueued(hero->name())));
    attributes.add("Heroes", std::move(heroes));
    SavingSystem::SaveInt("Stage", Globals::stage());
    reportedStage_ = Globals::stage();
    return attributes.take();
}

void NetworkHelper::Ping(Success onSuccess, Failure onFailed, bool reliedOn)
{
    if (!connected()) {
        failLater(std::move(onFailed), std::string(notConnected));
        return;
    }
    const EventOptions& options = eventOptions("Ping");
    QueuedRequest request;
    request.key = "Ping";
    // Filled when it leaves the queue: a report filled earlier could undo what was ahead of it.
    request.fillWhenSent = &NetworkHelper::fillReport;
    request.timeoutSeconds = options.timeoutSeconds;
    request.reliedOn = reliedOn;
    // Dropped while the game is still logged in, a newer report stands for it, but not for whoever
    // waits on its answer (a rank-up, a hero's purchase, a journey's start): a fresh report goes for
    // them, filled as it leaves. Dropped by a disconnect, it fails as a report sent while
    // disconnected does.
    request.onDropped = [onSuccess, onFailed, reliedOn] {
        if (connected() && (onSuccess || onFailed)) return Ping(onSuccess, onFailed, reliedOn);
        failLater(onFailed, std::string(notConnected));
    };
    request.onSuccess = [onSuccess = std::move(onSuccess)](const platform::ServiceAnswer&) {
        if (onSuccess) onSuccess();
    };
    request.onFailed = [onFailed = std::move(onFailed)](const std::string& error) {
        engine::Log::error(fmt::format("Ping: {}", error));
        if (onFailed) onFailed(error);
    };
    followAcceptance(request);
    NetworkClient::instance().AddToQueue(std::move(request));
}

void NetworkHelper::followAcceptance(QueuedRequest& report)
{
    struct Filled
    {
        std::uint64_t place = 0;
        double gold = 0;
        double takenBefore = 0;
    };
    // A report filled again (after an outage) shares this with its copies, and which of the fills an
    // answer belongs to is not told: the answer counts the lowest of them, never more than the service
    // may hold.
    auto fills = std::make_shared<std::vector<Filled>>();
    report.fillWhenSent = [fill = std::move(report.fillWhenSent), fills] {
        std::optional<platform::Record> attributes = fill();
        if (attributes) fills->push_back(Filled{++reportsFilled_, reportedGold_, goldTakenByService_});
        return attributes;
    };
    report.onSuccess = [onSuccess = std::move(report.onSuccess),
                        fills](const platform::ServiceAnswer& answer) {
        // Answers may come out of order: an older report accepted later tells nothing newer.
        if (!fills->empty() && fills->front().place > acceptedReport_) {
            acceptedReport_ = fills->front().place;
            double gold = HUGE_VAL;
            for (const Filled& f : *fills)
                gold = std::min(gold, f.gold - (goldTakenByService_ - f.takenBefore));
            acceptedGold_ = gold;
        }
        if (onSuccess) onSuccess(answer);
    };
}

double NetworkHelper::goldPromised()
{
    double promised = 0;
    for (const auto& kept : goldPromises_)
        if (auto promise = kept.lock()) promised += promise->price;
    return promised;
}

void NetworkHelper::keepPromise(const std::shared_ptr<GoldPromise>& promise)
{
    goldPromises_.push_back(promise);
}

void NetworkHelper::release(const std::shared_ptr<GoldPromise>& promise)
{
    if (!promise) return;
    promise->price = 0;
    std::erase_if(goldPromises_, [](const std::weak_ptr<GoldPromise>& kept) {
        auto held = kept.lock();
        return !held || held->price == 0;
    });
}

// The balance can fall while the report is on its way (an eclipse's end takes the gold, levels are
// bought meanwhile), and the report, filled as it leaves, may carry less gold than the price though
// the battle has earned it back by its answer: told once more, the service hears of that gold.
void NetworkHelper::ReportThenBuy(double price, GoldTaken taken, std::function<double()> balance, Success buy,
                                  Failure failed)
{
    constexpr bool tellAgain = true;
    reportThenBuy(price, taken, std::move(balance), std::move(buy), std::move(failed), tellAgain);
}

namespace {

// Whether the balance misses the price; for a gold purchase it is what the gold purchases let go
// before it leave of it. A free step weighs nothing.
bool balanceShort(double price, NetworkHelper::GoldTaken taken, const std::function<double()>& balance)
{
    if (price <= 0) return false;
    const double promised = taken == NetworkHelper::GoldTaken::none ? 0 : NetworkHelper::goldPromised();
    return balance() - promised < price;
}

bool serviceShortOf(double price, NetworkHelper::GoldTaken taken)
{
    return taken == NetworkHelper::GoldTaken::byTheService && price > 0 &&
           NetworkHelper::reportedGold() < price;
}

// A failure of a step of the purchase, told only while the scene its request was queued in stands:
// heard once that scene has gone, it tells nobody, as a refusal then does (QueuedRequest::scene).
NetworkHelper::Failure toldInItsScene(NetworkHelper::Failure failed)
{
    return [failed = std::move(failed), scene = HeldBalances::scene()](const std::string& error) {
        if (failed && scene == HeldBalances::scene()) failed(error);
    };
}

} // namespace

void NetworkHelper::reportThenBuy(double price, GoldTaken taken, std::function<double()> balance, Success buy,
                                  Failure failed, bool tellAgain)
{
    Ping(
        [price, taken, balance, buy, failed, told = toldInItsScene(failed), tellAgain] {
            const bool serviceShort = serviceShortOf(price, taken);
            const bool short_ = balanceShort(price, taken, balance);
            if (serviceShort && tellAgain && !short_)
                return reportThenBuy(price, taken, balance, buy, failed, false);
            if (short_) return told(shortOfMoney);
            if (serviceShort) return told(goldUnreported);
            buyWhileTheGoldPays(price, taken, balance, buy, failed);
        },
        toldInItsScene(failed));
}

// A report queued meanwhile (the periodic one, one after another event's success) may still leave
// ahead of the purchase, filled after a level was bought, and a purchase tapped together with this
// one may leave first and take its price: the gold is looked at again as the purchase leaves. The
// purchase stays in the queue till then, so it keeps its place across a restart.
void NetworkHelper::buyWhileTheGoldPays(double price, GoldTaken taken, const std::function<double()>& balance,
                                        const Success& buy, const Failure& failed)
{
    auto promise = std::make_shared<GoldPromise>();
    if (taken != GoldTaken::none && price > 0) promise->asked = price;
    promise->takenByService = taken == GoldTaken::byTheService;
    purchaseLeaves_ = [price, taken, balance, failed = toldInItsScene(failed), promise] {
        const bool short_ = balanceShort(price, taken, balance);
        const bool serviceShort = serviceShortOf(price, taken);
        if (short_ || serviceShort) {
            failed(short_ ? shortOfMoney : goldUnreported);
            return false;
        }
        if (taken == GoldTaken::byTheService) {
            reportedGold_ -= price;
            acceptedGold_ -= price;
            goldTakenByService_ += price;
        }
        if (promise->asked > 0) {
            promise->price = promise->asked;
            promise->reportsBefore = reportsFilled_;
            keepPromise(promise);
        }
        return true;
    };
    purchasePromise_ = promise;
    try {
        buy();
    } catch (...) {
        purchaseLeaves_ = nullptr;
        purchasePromise_ = nullptr;
        throw;
    }
    // A `buy` that queued nothing (not connected, or nothing left to buy) leaves it to no other event.
    purchaseLeaves_ = nullptr;
    purchasePromise_ = nullptr;
}

void NetworkHelper::LastPing(Success onSuccess)
{
    if (!connected()) return;
    QueuedRequest last;
    last.key = "Ping";
    last.fillWhenSent = &NetworkHelper::fillReport;
    last.onSuccess = [onSuccess = std::move(onSuccess)](const platform::ServiceAnswer&) {
        if (onSuccess) onSuccess();
    };
    followAcceptance(last);
    NetworkClient::instance().deliverAllNow(std::move(last));
}

void NetworkHelper::NotifyError(const std::string& message, const std::string& stackTrace)
{
    QueuedRequest request;
    request.key = "NotifyError";
    // The service caps a report's length; a long trace is cut rather than refused.
    constexpr std::size_t reportLimit = 2000;
    request.attributes = RequestAttributes()
                             .add("Message", message.substr(0, reportLimit))
                             .add("StackTrace", stackTrace.substr(0, reportLimit))
                             .take();
    NetworkClient::instance().AddToQueue(std::move(request));
}
