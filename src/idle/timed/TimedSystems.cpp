#include "TimedSystems.h"

#include "Globals.h"
#include "JourneyBook.h"
#include "NetworkHelper.h"
#include "StateProbe.h"
#include "Timer.h"

void TimedSystems::onCreate()
{
    JourneyBook::load(NetworkHelper::accountExtras.journeys, Globals::slots().Journeys);
    StateProbe::add(lifetime(), "journeysFinished",
                    [] { return StateProbe::Value(JourneyBook::finishedIds()); });
    StateProbe::add(lifetime(), "journeysDone",
                    [] { return StateProbe::Value(JourneyBook::finishedIds().size()); });
    StateProbe::add(lifetime(), "journeysRunning",
                    [] { return StateProbe::Value(JourneyBook::runningIds()); });
}

void TimedSystems::onStart()
{
    JourneyBook::applyFinishedBonuses();
    if (Timer::Instance) Timer::Instance->onTick.connect(tick_, [](int) { JourneyBook::tick(); });
}
