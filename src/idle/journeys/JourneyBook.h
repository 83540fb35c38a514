#pragma once
// The player's journeys for the life of the game scene: the five slots with what runs in them, the
// journeys that may not be offered again, how often each was completed and the heroes away. All of
// it comes from the account download; the service owns the truth, and this mirrors its answers.

#include "Event.h"
#include "Journey.h"
#include "OfflineBonusesData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Hero;

enum class JourneySlotStates
{
    Locked,
    Unlockable,
    Available,
    InProgress,
    Ready
};

struct JourneySlot
{
    std::optional<Journey> j;
    int slotId = 0;
    JourneySlotStates state = JourneySlotStates::Locked;
    std::optional<OfflineBonusesData::JourneySlotRewards> rewards;
};

class JourneyBook
{
public:
    static inline std::vector<int> unavailableJourneys;
    static inline std::vector<int> slotJourneys;
    static inline std::map<int, int> journeyCompletions;
    static inline std::array<JourneySlot, rules::journeySlotCount> slots;
    static inline std::vector<int> heroesOnJourney;
    // The table's short journeys, read whole as the book loads: the table holds still while the game
    // runs, and reading its rows at each opening of the journeys panel cost a fifth of the opening.
    static inline std::vector<int> shortJourneys;
    // Raised whenever a slot, the list or the heroes away change, for the panel to show.
    static inline engine::Event<> onChanged;
    // Heard each second with the index of every slot whose journey can be finished for free: one
    // with half an hour or less to go, or one that is done.
    static inline engine::Event<int> OnJourneySpeedableForFree;
    static constexpr int freeSpeedUpSeconds = 1800;

    // Fills everything from the download's "Journeys" record and the owned slot count. A record
    // that is not whole leaves the book empty, with the owned slots free.
    static void load(const nlohmann::ordered_json& record, int ownedSlots);
    // Lays the bonuses of every finished journey on the heroes of a new game scene.
    static void applyFinishedBonuses();
    // A hero object made anew (bought, evolved or swapped) takes the bonuses of the completed
    // journeys that are its own or every hero's.
    static void applyBonusesForNewHero(Hero& hero);
    // One second passes for the running journeys; a journey whose time is up is ready.
    static void tick();
    // Takes seconds off a running journey, never below none left; the next tick finishes it then.
    static void shorten(int journeyId, int seconds);

    // The owned heroes' type ids, in the order they joined; until the roster keeps them, the
    // download's hero records say.
    static std::vector<int> ownedHeroes();
    static bool owns(std::string_view heroName);
    // A hero's phase (0 to 2) and star rank, or none for a hero not owned.
    static std::optional<std::pair<int, int>> phaseAndStars(int type);
    // The phase the journeys' views draw a hero in: a traveller swapped out for his partner, whom
    // neither the field nor the account holds any longer, in the one he left with.
    static int drawnPhase(int type);
    // The swap notes the phase of the hero who leaves the field, for those views.
    static void noteSwappedOut(int type, int phase);

    static bool isUnavailable(int id);
    static JourneySlot* firstAvailableSlot();
    static JourneySlot* slotOf(int journeyId);
    // The heroes' star total: six a phase, and the star rank.
    static int starTotal(const std::vector<int>& heroes);
    // Whether the hero is on his way out of the party through a swap: sent off by the press on
    // him, or his swap asked and not yet answered. A journey that took him would be refused.
    static bool leaving(int type);
    // Whether a journey may take the hero now: owned, not away, not leaving.
    static bool canTravel(int type);
    // The owned heroes neither seated in `journey`, nor away, nor leaving.
    static std::vector<int> freeHeroes(const Journey& journey);
    // Whether the seats meet the journey's stars and requirements.
    static bool launchable(const Journey& journey);
    // The heroes the automatic pick adds to the empty seats: the last subset of free heroes, in
    // power-set order, that fits the seats and with those seated meets the journey; none if none.
    static std::optional<std::vector<int>> autoPick(const Journey& journey);
    // Whether a bulk run can finish the journey with these free heroes of `stars` stars in all: it
    // is short, asks no more stars than they have together, and some of them that fit its seats
    // meet its requirements.
    static bool bulkQualifies(const Journey& journey, const std::vector<int>& free, int stars);

    // A started long journey takes the slot; its heroes are away until it is collected.
    static void occupy(JourneySlot& slot, Journey journey, OfflineBonusesData::JourneySlotRewards rewards);
    // The service sped the slot's journey up: it is back, for the gems the service took (`charged`),
    // or else for what its time left is worth now (none once it is in its last half hour or already
    // back, none when the slot no longer holds that journey). The gems taken.
    static int speedUpAnswered(int slotId, int journeyId, std::optional<int> charged = std::nullopt);
    // The service holds the slot's journey still away for `timeLeft` seconds (its clock stands
    // behind the game's countdown while the device's clock is set back): the slot counts down from
    // there, running again if it showed the journey back.
    static void timeLeftAnswered(int slotId, int journeyId, int timeLeft);
    // Empties a collected slot and frees its heroes.
    static void release(JourneySlot& slot);
    // Marks a journey done, and lays its bonus.
    static void complete(const Journey& journey, bool collected = true);
    // Adds the rewards the service paid to the balances, chest contents included, without windows,
    // as a bulk run does.
    static void credit(const OfflineBonusesData::JourneySlotRewards& rewards);
    // Adds what the service paid but the chest, whose window adds what is inside; the loot flies to
    // its counters.
    static void creditAllButChest(const OfflineBonusesData::JourneySlotRewards& rewards);
    // Adds the same with nothing flying: a journey's view let go unseen.
    static void addAllButChest(const OfflineBonusesData::JourneySlotRewards& rewards);
    // The loot but the chest flies to its counters from the middle of the screen.
    static void flyAllButChest(const OfflineBonusesData::JourneySlotRewards& rewards);
    // Opens the journey's chest, if it brought one, in the chest window after `delay` seconds.
    // `paidBy`: the id of the request whose answer brought it (a claim, or a start with no view to
    // hold it); the service paid its gold then, and the window holds it till it counts the chest.
    static void openChest(const OfflineBonusesData::JourneySlotRewards& rewards, double delay,
                          std::optional<std::uint64_t> paidBy = std::nullopt);
    // A bought slot is owned: it becomes free and the next one can be bought.
    static void slotBought();
    // The ids the service reports running, sorted; the finished ones likewise.
    static std::vector<int> runningIds();
    static std::vector<int> finishedIds();

private:
    static void rememberInAccount(int id);
    static inline std::vector<int> finished_;
};
