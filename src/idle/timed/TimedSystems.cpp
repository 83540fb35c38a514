#include "TimedSystems.h"

#include "Globals.h"
#include "JourneyBook.h"
#include "MissionManager.h"
#include "NetworkHelper.h"
#include "ResourceBuildingManager.h"
#include "StateProbe.h"
#include "Timer.h"
#include "TutorialManager.h"

namespace {
constexpr int missionsTutorialStage = 40;
} // namespace

void TimedSystems::onCreate()
{
    JourneyBook::load(NetworkHelper::accountExtras.journeys, Globals::slots().Journeys);
    StateProbe::add(lifetime(), "journeysFinished",
                    [] { return StateProbe::Value(JourneyBook::finishedIds()); });
    StateProbe::add(lifetime(), "journeysDone",
                    [] { return StateProbe::Value(JourneyBook::finishedIds().size()); });
    StateProbe::add(lifetime(), "missionsShown",
                    [] { return StateProbe::Value(MissionManager::state().ongoing.size()); });
    StateProbe::add(lifetime(), "missionsCollected", [] {
        int collected = 0;
        for (int left : MissionManager::state().remaining)
            collected += MissionState::perPeriod - left;
        return StateProbe::Value(collected);
    });
    // The world map's buildings, as "level/state" by id.
    StateProbe::add(lifetime(), "buildings", [] {
        std::vector<std::string> list;
        for (int id = 1; id <= rules::buildingCount; ++id)
            list.push_back(std::to_string(ResourceBuildingManager::GetBuildingLevel(id)) + "/" +
                           std::to_string(static_cast<int>(ResourceBuildingManager::GetBuildingState(id))));
        return StateProbe::Value(list);
    });
    StateProbe::add(lifetime(), "journeysRunning",
                    [] { return StateProbe::Value(JourneyBook::runningIds()); });
}

void TimedSystems::onStart()
{
    JourneyBook::applyFinishedBonuses();
    if (Timer::Instance) Timer::Instance->onTick.connect(tick_, [](int) { JourneyBook::tick(); });
    // Missions begin once the tutorial has shown the rewards.
    if (TutorialManager::tutorialStage() >= missionsTutorialStage) MissionManager::start();
}

void TimedSystems::onDestroy()
{
    MissionManager::persist();
    MissionManager::stop();
    ResourceBuildingManager::Restart();
}
