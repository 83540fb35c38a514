/*
 * Loads the journey book on creation, registers state probes over the journeys, missions,
 * buildings and reminders, and from the start on advances the book with each timer tick. The
 * probes capture nothing: they read the shared managers and globals when they are called, so they
 * keep no copy that could go stale. On destruction the missions are saved and stopped and the
 * building manager is restarted.
 */
#include "TimedSystems.h"

#include "Clocks.h"
#include "GameServices.h"
#include "Globals.h"
#include "Hero.h"
#include "Journey.h"
#include "JourneyBook.h"
#include "LocalNotificationsService.h"
#include "Main.h"
#include "MissionManager.h"
#include "NetworkHelper.h"
#include "Notifications.h"
#include "Property.h"
#include "ResourceBuildingManager.h"
#include "StateProbe.h"
#include "Timer.h"

#include <algorithm>
#include <set>

namespace {
constexpr std::int64_t msPerSecond = 1000;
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
    // The journeys whose bonuses each hero on the field carries, and the party's shared multipliers
    // ("Global"), by journey id.
    StateProbe::add(lifetime(), "journeyBonuses", [] {
        StateProbe::Value bonuses = StateProbe::Value::object();
        // Gathers into a set, so a journey that raises several stats is listed once: with journey
        // 3 on both damage and health, the hero shows a single 3.
        const auto note = [](std::set<int>& ids, const Property& stat) {
            for (int id : Journey::bonusesOn(stat))
                ids.insert(id);
        };
        for (Hero* hero : Main::GetAllHeroes()) {
            if (!hero) continue;
            std::set<int> ids;
            for (const Property* stat : std::initializer_list<const Property*>{
                     &hero->getGoldCoef(), &hero->getManaCost(), &hero->getActiveSkillCooldown(),
                     &hero->getDamage(), &hero->getAttackCritMult(), &hero->getAttackCritChance(),
                     &hero->getMaxHealth(), &hero->getAttackRate(), &hero->getAttackCoolDown()})
                note(ids, *stat);
            // Keyed by name, and a hero without bonuses still gets an entry, with an empty set.
            bonuses[hero->name()] = ids;
        }
        std::set<int> shared;
        note(shared, Globals::Modifiers::goldDrop);
        note(shared, Globals::Modifiers::relicsDropChance);
        bonuses["Global"] = shared;
        return bonuses;
    });
    // Missions done whose reward waits to be collected.
    StateProbe::add(lifetime(), "missionsReady", [] {
        // A finished mission stays in the ongoing list until it is collected, so this count is
        // never above missionsShown.
        return StateProbe::Value(std::ranges::count_if(
            MissionManager::state().ongoing, [](const Mission& m) { return m.reward.has_value(); }));
    });
    StateProbe::add(lifetime(), "missionsCollected", [] {
        int collected = 0;
        // Each entry holds what is left of its period's allowance, so the collected ones are the
        // difference. If perPeriod were 5, entries of 3 and 5 would give 2 + 0 = 2.
        for (int left : MissionManager::state().remaining)
            collected += MissionState::perPeriod - left;
        return StateProbe::Value(collected);
    });
    // The world map's buildings, as "level/state" by id.
    StateProbe::add(lifetime(), "buildings", [] {
        std::vector<std::string> list;
        // Building ids start at 1, so the entry at index 0 belongs to building 1.
        for (int id = 1; id <= rules::buildingCount; ++id)
            list.push_back(std::to_string(ResourceBuildingManager::GetBuildingLevel(id)) + "/" +
                           std::to_string(static_cast<int>(ResourceBuildingManager::GetBuildingState(id))));
        return StateProbe::Value(list);
    });
    StateProbe::add(lifetime(), "journeysRunning",
                    [] { return StateProbe::Value(JourneyBook::runningIds()); });
    // The reminders of journeys coming back: whole seconds until each is shown, by journey id.
    StateProbe::add(lifetime(), "journeyReminders", [] {
        StateProbe::Value reminders = StateProbe::Value::object();
        // Without a notification service the answer is an empty object, not an error.
        if (!GameServices::hasNotifications()) return reminders;
        // Read once, so all the reminders are measured from the same moment. Only ids from 1 up to
        // just below sixHoursId count as journeys, and the division drops the fraction: 2500 ms
        // ahead gives 2.
        const std::int64_t now = engine::Clocks::current().wallMilliseconds();
        for (const platform::ScheduledNotification& n : GameServices::notifications().pending())
            if (n.id > 0 && n.id < LocalNotificationsService::sixHoursId)
                reminders[std::to_string(n.id)] = (n.fireTime - now) / msPerSecond;
        return reminders;
    });
}

// The connection is tied to tick_, a member, and the tick's argument is ignored: one tick is one
// step of the book. With no Timer, nothing is connected.
void TimedSystems::onStart()
{
    // The bonuses of finished journeys and the missions start with the rest of the game, in Main.
    if (Timer::Instance) Timer::Instance->onTick.connect(tick_, [](int) { JourneyBook::tick(); });
}

void TimedSystems::onDestroy()
{
    // Saved before the stop, so what is written is the state the missions had while still running.
    MissionManager::persist();
    MissionManager::stop();
    ResourceBuildingManager::Restart();
}
