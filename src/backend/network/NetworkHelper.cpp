#include "NetworkHelper.h"

#include "GameServices.h"
#include "Globals.h"
#include "Log.h"
#include "SavingSystem.h"
#include "ServiceClient.h"
#include "TutorialManager.h"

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

void parseAccountDetailsResponse(const platform::ServiceAnswer& answer)
{
    Globals::setStage(requireInt(answer.scriptData, "Stage"));
    // TODO(feature): balances, heroes, slots, chests, eclipse, runes and relics, Config.Init and the
    // journeys come with the shared game state and the backend client.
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
