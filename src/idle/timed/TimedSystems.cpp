#include "TimedSystems.h"

#include "Globals.h"
#include "JourneyBook.h"
#include "MissionManager.h"
#include "NetworkHelper.h"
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
}
