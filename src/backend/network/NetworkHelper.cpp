#include "NetworkHelper.h"

#include "AnswerDecoders.h"
#include "EventOptions.h"
#include "GameLoop.h"
#include "GameServices.h"
#include "Globals.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkClient.h"
#include "SavingSystem.h"
#include "ServiceClient.h"
#include "TutorialManager.h"
#include "WireNumbers.h"

#include <fmt/format.h>

namespace {

// The tutorial's stage numbers that the login repairs; named where the tutorial is built.
constexpr int tutorialFinished = 1000;
constexpr int tutorialRestartUpTo = 11;
constexpr int tutorialChestsChapter = 25;

void repairTutorialStage(int serverStage)
{
    const int stage = TutorialManager::tutorialStage();
    if (serverStage >= 2 && stage == 0) {
        TutorialManager::setTutorialStage(tutorialFinished);
    } else if ((stage >= 0 && stage <= tutorialRestartUpTo) || stage == -1) {
        // TODO(feature): the tutorial starts again from its beginning; until it is built, the
        // account plays on with the tutorial finished.
        TutorialManager::setTutorialStage(tutorialFinished);
    } else if ((stage >= 12 && stage <= 24) || stage == -15 || stage == -14 || stage == -18 || stage == -21 ||
               stage == -22) {
        TutorialManager::setTutorialStage(tutorialChestsChapter);
    }
}

int requireInt(const platform::Record& record, const char* key)
{
    auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer())
        throw std::runtime_error(fmt::format("the answer has no whole number \"{}\"", key));
    return found->get<int>();
}

// Returns whether the answer let the game go on (an existing account).
bool parseAuthenticationResponse(const platform::ServiceAnswer& answer)
{
    const int stage = requireInt(answer.scriptData, "Stage");
    if (answer.newPlayer) {
        SavingSystem::DeleteAll();
        // TODO(feature): the tutorial starts at its first step, and the register event goes out;
        // until the tutorial is built, a new account starts with it finished.
        TutorialManager::setTutorialStage(tutorialFinished);
        return false;
    }
    repairTutorialStage(stage);
    // TODO(feature): the offline-progress bundle from "progress", "loot", "ad_bonuses", "skills"
    // and "bosses" comes with the welcome-back report.
    return true;
}

double requireNumberText(const platform::Record& record, const char* key)
{
    auto found = record.find(key);
    if (found == record.end() || !found->is_string())
        throw std::runtime_error(fmt::format("the answer has no number text \"{}\"", key));
    auto value = rules::parseNumberText(found->get<std::string>());
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is not a number", key));
    return *value;
}

// The wave arrives counted on from the stage's start; 0 is the last wave.
int waveOfStage(int wave)
{
    constexpr int wavesPerStage = 5;
    const int w = wave % wavesPerStage;
    return w == 0 ? wavesPerStage : w;
}

void parseAccountDetailsResponse(const platform::ServiceAnswer& answer)
{
    const platform::Record& details = answer.scriptData;
    Globals::chests.clear();
    Globals::heroes.clear();
    if (auto heroes = details.find("Heroes"); heroes != details.end() && heroes->is_array())
        for (const auto& hero : *heroes)
            Globals::heroes.push_back(hero);
    if (auto slots = details.find("Slots"); slots != details.end() && slots->is_object())
        Globals::setSlots(Slots{requireInt(*slots, "Chests"), requireInt(*slots, "Journeys"),
                                requireInt(*slots, "Bosses"), requireInt(*slots, "Loot")});
    Globals::setStage(requireInt(details, "Stage"));
    Globals::wave = waveOfStage(requireInt(details, "Wave"));
    Globals::setGold(requireNumberText(details, "Gold"));
    Globals::setMana(requireNumberText(details, "Mana"));
    Globals::maxMana = requireNumberText(details, "CollectedMana");
    Globals::maxGold = requireNumberText(details, "CollectedGold");
    Globals::setGem(requireInt(answer.balances, "Gems"));
    Globals::setDust(answer.balances.at("Dust").get<double>());
    if (auto eclipse = details.find("Eclipse"); eclipse != details.end() && eclipse->is_object()) {
        EclipseData data;
        if (auto total = eclipse->find("Total"); total != eclipse->end()) data.Total = total->get<int>();
        if (auto next = eclipse->find("UntilNextEclipse"); next != eclipse->end())
            data.UntilNextEclipse = next->get<int>();
        Globals::setEclipseData(data);
    }
    if (auto chests = details.find("ChestSlots"); chests != details.end() && chests->is_array()) {
        for (const auto& record : *chests) {
            RewardChest chest;
            chest.Id = requireInt(record, "Id");
            if (auto rarity = record.find("Rarity"); rarity != record.end())
                chest.Rarity = rarity->get<std::string>();
            if (auto left = record.find("TimeLeft"); left != record.end()) chest.TimeLeft = left->get<int>();
            if (auto started = record.find("StartUnlock"); started != record.end())
                chest.StartUnlock = started->get<bool>();
            Globals::chests.push_back(chest);
        }
    }
    // TODO(feature): backend client: perk points, Config.Init, the journeys and the rune data.
    std::map<std::string, int> relics;
    if (auto found = details.find("Relics"); found != details.end() && found->is_object())
        for (auto it = found->begin(); it != found->end(); ++it)
            relics[it.key()] = it.value().get<int>();
    Globals::setRelics(std::move(relics));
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

void NetworkHelper::GetAccountDetails(Success onSuccess, Failure onFailed)
{
    if (!connected()) {
        if (onFailed) onFailed("Not connected");
        return;
    }
    // Requests left from before a restart reach the service first, so the download shows them.
    NetworkClient::instance().deliverAllNow();
    GameServices::service().accountDetails([onSuccess, onFailed](const platform::ServiceAnswer& answer) {
        if (answer.failed()) {
            if (onFailed) onFailed(answer.error.dump());
            return;
        }
        try {
            parseAccountDetailsResponse(answer);
        } catch (const std::exception& e) {
            engine::Log::error(fmt::format("GetAccountDetails: {}", e.what()));
            if (onFailed) onFailed(e.what());
            return;
        }
        if (onSuccess) onSuccess();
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
        request.blocking = options.isBlocking(call.asked);
        request.timeoutSeconds = options.timeoutSeconds;
        const bool retries = options.retries(call.asked);
        request.onFailed = [&options, onFailed = call.onFailed, again = call.again,
                            retries](const std::string& error) {
            if (!options.logPrefix.empty()) engine::Log::error(fmt::format("{}{}", options.logPrefix, error));
            if (retries && again && NetworkClient::instance().mayRetry()) again();
            if (onFailed) onFailed(error);
        };
        request.onSuccess = [&options, decode = call.decode,
                             onFailed = call.onFailed](const platform::ServiceAnswer& answer) {
            std::function<void()> deliver;
            try {
                if (decode) deliver = decode(answer);
            } catch (const std::exception& e) {
                // The service answered what the game cannot read: the caller's failure path, not silence.
                engine::Log::warning(
                    fmt::format("The answer to {} could not be read: {}", options.key, e.what()));
                if (onFailed) onFailed(e.what());
                return;
            }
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

NetworkHelper::Decode plain(NetworkHelper::Success onSuccess)
{
    return [onSuccess](const platform::ServiceAnswer&) { return onSuccess; };
}

} // namespace

void NetworkHelper::setReportFiller(ReportFiller filler)
{
    reportFiller_ = std::move(filler);
}

std::optional<platform::Record> NetworkHelper::fillReport()
{
    if (!connected()) return std::nullopt;
    if (reportFiller_) return reportFiller_();
    // TODO(feature): gold, wave and the heroes on the field come with the shared game state and the
    // battle; until then the report carries what the game knows.
    RequestAttributes attributes;
    attributes.add("Gold", rules::numberText(0))
        .add("Stage", std::max(1, Globals::stage()))
        .add("WaveOnStage", 1);
    attributes.add("Heroes", platform::Record::array());
    return attributes.take();
}

void NetworkHelper::Ping(AnswerCallback onSuccess, Failure onFailed)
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
    request.onSuccess = std::move(onSuccess);
    request.onFailed = [onFailed = std::move(onFailed)](const std::string& error) {
        engine::Log::error(fmt::format("Ping: {}", error));
        if (onFailed) onFailed(error);
    };
    NetworkClient::instance().AddToQueue(std::move(request));
}

void NetworkHelper::LastPing(AnswerCallback onSuccess)
{
    if (!connected()) return;
    QueuedRequest last;
    last.key = "Ping";
    last.fillWhenSent = &NetworkHelper::fillReport;
    last.onSuccess = std::move(onSuccess);
    NetworkClient::instance().deliverAllNow(std::move(last));
}

void NetworkHelper::NotifyError(const std::string& message, const std::string& stackTrace)
{
    QueuedRequest request;
    request.key = "NotifyError";
    request.attributes = RequestAttributes().add("Message", message).add("StackTrace", stackTrace).take();
    NetworkClient::instance().AddToQueue(std::move(request));
}

void NetworkHelper::GemsDecrease(int amount, Success onSuccess, Failure onFailed)
{
    EventCall call("GemsDecrease");
    call.attributes.add("Amount", amount);
    call.decode = plain(std::move(onSuccess));
    call.onFailed = std::move(onFailed);
    queueEvent(std::move(call));
}

void NetworkHelper::ChestGetSlots(Success onSuccess, bool retry)
{
    EventCall call("ChestGetSlots");
    call.asked = static_cast<bool>(onSuccess);
    call.atHead = retry;
    call.decode = [onSuccess](const platform::ServiceAnswer& answer) -> std::function<void()> {
        auto list = answer.scriptData.find("Response");
        if (list != answer.scriptData.end()) {
            if (!list->is_array()) throw std::runtime_error("\"Response\" is not a list");
            std::vector<platform::Record> slots(list->begin(), list->end());
            // TODO(feature): the chest list of the shared game state takes these.
            return [onSuccess, slots = std::move(slots)]() mutable {
                chestSlots_ = std::move(slots);
                if (onSuccess) onSuccess();
            };
        }
        return onSuccess;
    };
    call.again = [onSuccess] { ChestGetSlots(onSuccess, true); };
    queueEvent(std::move(call));
}

std::string_view NetworkHelper::tutorialLootCase(int tutorialStage, int stage)
{
    if (tutorialStage == 25 && stage == 10) return "TutorialChest";
    if (tutorialStage == 55 && stage == 30) return "TutorialRune";
    if (tutorialStage == 80 && stage == 40) return "TutorialRelics";
    return {};
}

namespace {

void readLoot(NetworkHelper::StageLoot& table, const platform::Record& record, bool goblin)
{
    using namespace AnswerDecoders;
    table.mana = lootItem("Mana", value(record, "Mana"));
    table.dust = lootItem("Dust", value(record, "Dust"));
    table.gems = lootItem("Gems", value(record, "Gems"));
    auto optionalItem = [&](const char* key) -> std::optional<LootItem> {
        if (!goblin && !record.contains(key)) return std::nullopt;
        return lootItem(key, value(record, key));
    };
    table.crystals = optionalItem("Crystals");
    table.relics = optionalItem("Relics");
    if (!goblin && record.contains("Ad")) table.ad = record.at("Ad");
    if (auto runes = record.find("Rune"); runes != record.end() && runes->is_array()) {
        table.runes.emplace();
        for (const platform::Record& r : *runes)
            if (auto rune = lootItem("Rune", r)) table.runes->push_back(std::move(*rune));
    }
    if (auto chests = record.find("Chest"); chests != record.end() && chests->is_array()) {
        table.chests.emplace();
        for (const platform::Record& r : *chests) {
            if (!r.is_object()) throw std::runtime_error("a chest on offer is not a record");
            table.chests->push_back(r);
        }
    }
}

} // namespace

void NetworkHelper::GetEnemyStageLoot(bool retry)
{
    if (!connected()) return;
    enemyStageLoot_ = {};
    const std::string_view tutorialCase =
        tutorialLootCase(TutorialManager::tutorialStage(), Globals::stage());
    EventCall call("GetEnemyStageLoot");
    call.attributes.add("Stage", Globals::stage());
    if (!tutorialCase.empty()) call.attributes.add(tutorialCase, 1);
    call.asked = !tutorialCase.empty();
    call.atHead = retry;
    call.decode = [](const platform::ServiceAnswer& answer) -> std::function<void()> {
        StageLoot table;
        readLoot(table, AnswerDecoders::child(answer.scriptData, "EnemyStageLoot"), false);
        return [table = std::move(table)] { enemyStageLoot_ = table; };
    };
    call.again = [] { GetEnemyStageLoot(true); };
    queueEvent(std::move(call));
}

void NetworkHelper::GetGoblinLoot()
{
    if (!connected()) return;
    GameLoop::setGameStateProperty(GameLoop::GameState::wait);
    goblinLoot_ = {};
    EventCall call("GetGoblinStageLoot");
    call.attributes.add("Stage", Globals::stage());
    call.decode = [](const platform::ServiceAnswer& answer) -> std::function<void()> {
        StageLoot table;
        readLoot(table, AnswerDecoders::child(answer.scriptData, "GoblinStageLoot"), true);
        return [table = std::move(table)] {
            goblinLoot_ = table;
            GameLoop::setGameStateProperty(GameLoop::GameState::createWave);
        };
    };
    call.onFailed = [](const std::string&) {
        GameLoop::setGameStateProperty(GameLoop::GameState::createWave);
    };
    queueEvent(std::move(call));
}

namespace {

// What a merge takes out of the table, kept with the request until its answer gives the ids.
struct Kept
{
    std::optional<std::vector<LootItem>> runes;
    std::optional<std::vector<platform::Record>> chests;
};

std::function<void()> assignIds(const std::string& loot, const Kept& kept,
                                const platform::ServiceAnswer& answer)
{
    if (loot != "Rune" && loot != "Chest") return nullptr;
    const bool runes = loot == "Rune";
    const platform::Record& ids = AnswerDecoders::child(answer.scriptData, runes ? "RuneIds" : "ChestIds");
    if (!ids.is_array()) throw std::runtime_error("the merged ids are not a list");
    if (runes) {
        std::vector<LootItem> items = kept.runes.value_or(std::vector<LootItem>{});
        items.resize(std::min(items.size(), ids.size()));
        for (std::size_t i = 0; i < items.size(); ++i)
            items[i].id = AnswerDecoders::text(ids[i], "$oid");
        return [items = std::move(items)] {
            for (const LootItem& item : items)
                if (NetworkHelper::onRuneMerged) NetworkHelper::onRuneMerged(item);
        };
    }
    std::vector<platform::Record> chests = kept.chests.value_or(std::vector<platform::Record>{});
    chests.resize(std::min(chests.size(), ids.size()));
    for (std::size_t i = 0; i < chests.size(); ++i)
        chests[i]["Id"] = AnswerDecoders::integer(ids[i], "Id");
    return [chests = std::move(chests)] {
        for (const platform::Record& chest : chests)
            if (NetworkHelper::onChestMerged) NetworkHelper::onChestMerged(chest);
    };
}

void mergeLoot(const std::string& loot, bool fromGoblin, bool retry, std::optional<double> boost, Kept kept,
               bool tutorialCase)
{
    using Call = NetworkHelper::EventCall;
    Call call(fromGoblin ? "MergeGoblinDropLoot" : "MergeEnemyDropLoot");
    call.attributes.add("Loot", loot);
    if (boost) call.attributes.add("Boost", rules::numberText(*boost));
    call.asked = tutorialCase;
    call.atHead = retry;
    call.decode = [loot, kept](const platform::ServiceAnswer& answer) {
        return assignIds(loot, kept, answer);
    };
    call.again = [loot, fromGoblin, boost, kept, tutorialCase] {
        mergeLoot(loot, fromGoblin, true, boost, kept, tutorialCase);
    };
    NetworkHelper::queueEvent(std::move(call));
}

} // namespace

std::function<void(LootItem)> NetworkHelper::onRuneMerged;
std::function<void(platform::Record)> NetworkHelper::onChestMerged;

void NetworkHelper::MergeEnemyDropLoot(const std::string& loot, bool fromGoblin, bool retry,
                                       std::optional<double> manaBoost)
{
    if (!connected()) return;
    StageLoot& table = fromGoblin ? goblinLoot_ : enemyStageLoot_;
    Kept kept;
    if (loot == "Rune")
        kept.runes = std::exchange(table.runes, std::nullopt);
    else if (loot == "Chest")
        kept.chests = std::exchange(table.chests, std::nullopt);
    else if (loot == "Mana")
        table.mana.reset();
    else if (loot == "Dust")
        table.dust.reset();
    else if (loot == "Gems")
        table.gems.reset();
    else if (loot == "Crystals")
        table.crystals.reset();
    else if (loot == "Relics")
        table.relics.reset();
    else if (loot == "Ad")
        table.ad.reset();
    const bool tutorialCase = !tutorialLootCase(TutorialManager::tutorialStage(), Globals::stage()).empty();
    mergeLoot(loot, fromGoblin, retry, loot == "Mana" ? manaBoost : std::nullopt, std::move(kept),
              tutorialCase);
}

