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
    // The Rewards button wears a red dot while a mission's reward waits to be collected.
    MissionManager::onChanged.connect(tick_, [this] { showMissionBadge(); });
    showMissionBadge();
}

void TimedSystems::showMissionBadge()
{
    QQuickItem* root = node();
    while (root && root->parentItem())
        root = root->parentItem();
    QQuickItem* button = root ? root->findChild<QQuickItem*>(QStringLiteral("RewardsTab")) : nullptr;
    if (!button) return;
    bool waiting = false;
    for (const Mission& m : MissionManager::state().ongoing)
        waiting = waiting || m.reward.has_value();
    button->setProperty("badged", waiting);
}

void TimedSystems::onDestroy()
{
    MissionManager::persist();
    MissionManager::stop();
}
