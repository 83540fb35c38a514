#include "NetworkHelper.h"

#include "GameServices.h"
#include "Globals.h"
#include "Log.h"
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

bool NetworkHelper::available()
{
    return GameServices::hasService() && GameServices::service().available();
}

void NetworkHelper::Connect(Success onSuccess, Failure onFailed)
{
    if (!available()) return;
    GameServices::service().deviceLogin([onSuccess, onFailed](const platform::ServiceAnswer& answer) {
        if (answer.failed()) {
            connected_ = false;
            if (onFailed) onFailed(answer.error.dump());
            return;
        }
        connected_ = true;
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
    if (!connected_) {
        if (onFailed) onFailed("Not connected");
        return;
    }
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
    connected_ = false;
}

// TODO(feature): backend client: the request, queued at the head on a retry, and its answer.
void NetworkHelper::GetEnemyStageLoot(bool)
{
    if (!connected_) return;
    Globals::ResetEnemyStageLoot();
}

namespace {

platform::Record stateReport()
{
    constexpr int firstStage = 1;
    platform::Record attributes = platform::Record::object();
    attributes["Gold"] = rules::numberText(std::max(0.0, Globals::gold()));
    attributes["Stage"] = std::max(firstStage, Globals::stage());
    attributes["WaveOnStage"] = Globals::wave;
    // TODO(feature): heroes: one snapshot of each hero with its skills.
    attributes["Heroes"] = platform::Record::array();
    return attributes;
}

void send(const char* eventKey, platform::Record attributes,
          std::function<void(const platform::ServiceAnswer&)> then)
{
    platform::ServiceRequest request;
    request.eventKey = eventKey;
    request.attributes = std::move(attributes);
    GameServices::service().logEvent(std::move(request), [then = std::move(then)](const auto& answer) {
        if (then) then(answer);
    });
}

} // namespace

// TODO(feature): backend client: the report waits its turn in the request queue, with its time-out.
void NetworkHelper::Ping(Success onSuccess, Failure onFailed)
{
    if (!connected_) return;
    SavingSystem::SaveInt("Stage", Globals::stage());
    send("Ping", stateReport(), [onSuccess, onFailed](const platform::ServiceAnswer& answer) {
        if (!answer.failed()) {
            if (onSuccess) onSuccess();
        } else if (onFailed) {
            onFailed(answer.error.dump());
        }
    });
}

// TODO(feature): backend client: empty the queue and cancel its time-outs first.
void NetworkHelper::LastPing(Success onSuccess)
{
    if (!connected_) return;
    SavingSystem::SaveInt("Stage", Globals::stage());
    send("Ping", stateReport(), [onSuccess](const platform::ServiceAnswer& answer) {
        if (!answer.failed() && onSuccess) onSuccess();
    });
}

void NetworkHelper::NotifyError(const std::string& message, const std::string& stackTrace)
{
    if (!connected_) return;
    // Reports are capped by the service; a long trace is cut rather than refused.
    constexpr std::size_t reportLimit = 2000;
    send("NotifyError",
         platform::Record{{"Message", message.substr(0, reportLimit)},
                          {"StackTrace", stackTrace.substr(0, reportLimit)}},
         {});
}
