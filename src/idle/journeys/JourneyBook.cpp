/*
 * Holds the player's journeys as static state: load rebuilds it from the account record, tick
 * counts the running slots down, and the service's answers are mirrored into it. A slot goes from
 * Available through occupy to InProgress, becomes Ready in tick or speedUpAnswered, and is emptied
 * by release; complete separately records the journey and lays its bonus. heroesOnJourney has to
 * match the heroes seated in the slots, because canTravel and freeHeroes decide by it. load must
 * run before applyFinishedBonuses, which reads the finished ids it filled. Methods that move a
 * slot on raise onChanged after its state is settled.
 */
#include "JourneyBook.h"

#include "AnswerDecoders.h"
#include "Config.h"
#include "DropResourceManager.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroKinds.h"
#include "LocalNotificationsService.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "NumberText.h"
#include "Numbers.h"
#include "OpenChestWindow.h"
#include "PopupScript.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

// A hero of phase 2 with star rank 3 counts 6 * 2 + 3 = 15 stars.
constexpr int starsPerPhase = 6;
// Only autoPick keeps to this ceiling; launchable does not, so a party seated by hand may go above
// it.
constexpr int maxAutoPickStars = 998;

bool contains(const std::vector<int>& list, int value)
{
    return std::ranges::find(list, value) != list.end();
}

// By hero type: the phase each hero swapped out had when he left the field.
std::map<int, int>& swappedOutPhases()
{
    // These notes belong to one loaded account: load clears them with the rest of the book.
    static std::map<int, int> phases;
    return phases;
}

// Phase 0, and a phase outside 0 to 2, gives Bronze.
std::string_view relicTier(int phase)
{
    return phase == 1 ? "Silver" : phase == 2 ? "Gold" : "Bronze";
}

} // namespace

// Everything is cleared and the slots are set from ownedSlots before the record is touched, so a
// record that cannot be read never leaves the previous account's journeys behind. What was read
// before an exception stays, and a slot whose journey could not be built keeps the state
// ownedSlots gave it.
void JourneyBook::load(const nlohmann::ordered_json& record, int ownedSlots)
{
    shortJourneys.clear();
    const int rows = static_cast<int>(Config::journeys().size());
    // Ids are taken to run from 1 to the row count. A gap is passed over, but a row with an id
    // above the count would not be found.
    for (int id = 1; id <= rows; ++id) {
        // From the row alone: making each journey of the table, description and all, costs dearly.
        const rules::Row* row = Config::journeys().find(std::to_string(id));
        const auto read = row ? rules::readJourneyRow(*row) : std::nullopt;
        if (read && read->isShort()) shortJourneys.push_back(id);
    }
    unavailableJourneys.clear();
    slotJourneys.clear();
    journeyCompletions.clear();
    heroesOnJourney.clear();
    swappedOutPhases().clear();
    finished_.clear();
    for (int k = 0; k < rules::journeySlotCount; ++k) {
        slots[static_cast<std::size_t>(k)] = JourneySlot{};
        slots[static_cast<std::size_t>(k)].slotId = k;
        // With two owned slots, slots 0 and 1 are Available, slot 2 is Unlockable and the rest are
        // Locked. When every slot is owned, none is Unlockable.
        slots[static_cast<std::size_t>(k)].state = k < ownedSlots    ? JourneySlotStates::Available
                                                   : k == ownedSlots ? JourneySlotStates::Unlockable
                                                                     : JourneySlotStates::Locked;
    }
    try {
        // Leaves the whole method, so onChanged is not raised for a record that is no object.
        if (!record.is_object()) return;
        for (const auto& id : record.at("FinishedJourneys"))
            finished_.push_back(id.get<int>());
        // A finished journey may not be offered again; the running ones join the same list below.
        unavailableJourneys = finished_;
        // JSON object keys are text, so the id is parsed back to a number, and a key that does not
        // parse is skipped.
        for (const auto& [id, count] : record.at("MaxFinishedJourneys").items())
            if (auto key = rules::parseInt(id)) journeyCompletions[*key] = count.get<int>();
        std::size_t n = 0;
        // Running journeys fill the slots by their position in the record, and those beyond the
        // last slot are dropped. The state set here replaces the one given from ownedSlots.
        for (const auto& running : record.at("Slots")) {
            if (n >= slots.size()) break;
            JourneySlot& slot = slots[n++];
            Journey j(running.at("Id").get<int>());
            j.setSelectedHeroes(running.value("Heroes", std::vector<int>{}));
            // The constructor put the journey's full length here. The record's remaining time
            // replaces it, and a missing one counts as 0, which makes the journey Completed and
            // its slot Ready.
            j.timeLeft = running.value("TimeLeft", 0);
            if (auto rewards = running.find("Rewards"); rewards != running.end() && !rewards->is_null())
                slot.rewards = AnswerDecoders::journeyRewards(*rewards);
            slotJourneys.push_back(j.id);
            unavailableJourneys.push_back(j.id);
            j.state = j.timeLeft < 1 ? JourneyState::Completed : JourneyState::InProgress;
            slot.state = j.timeLeft < 1 ? JourneySlotStates::Ready : JourneySlotStates::InProgress;
            for (int hero : j.seated())
                heroesOnJourney.push_back(hero);
            // The move comes last because the id, the time and the seated heroes are read from j
            // above.
            slot.j = std::move(j);
        }
    } catch (const std::exception& e) {
        engine::Log::error(fmt::format("The journeys of the download are not whole: {}", e.what()));
    }
    onChanged.emit();
}

// Call this once the scene's heroes exist: without a hero argument, applyJourneyBonus looks its
// targets up through Main. The old handles are forgotten first, as they belong to the stats of the
// former scene. Each journey has its own try, so one bad row does not cost the player the other
// bonuses.
void JourneyBook::applyFinishedBonuses()
{
    Journey::forgetBonuses();
    for (int id : finished_) {
        try {
            Journey(id).applyJourneyBonus();
        } catch (const std::exception& e) {
            engine::Log::error(fmt::format("Journey {} lays no bonus: {}", id, e.what()));
        }
    }
    for (JourneySlot& slot : slots)
        if (slot.j) slot.j->UpdateDescription();
}

void JourneyBook::applyBonusesForNewHero(Hero& hero)
{
    // Hero::ApplyGlobalBuffs calls this when a hero is bought, evolved or swapped in.
    const std::string name = hero.name();
    // The count is not used: a journey completed three times still gives its bonus once. Some
    // bonus codes ignore the hero and act on a shared stat; they come by here again for each new
    // hero, and the check in Journey.cpp's lay keeps them from stacking.
    for (const auto& [id, count] : journeyCompletions) {
        try {
            Journey j(id);
            if (j.affectedHero == name || j.affectedHero == "Global") j.applyJourneyBonus(&hero);
        } catch (const std::exception& e) {
            engine::Log::error(fmt::format("Journey {} lays no bonus: {}", id, e.what()));
        }
    }
}

void JourneyBook::tick()
{
    bool changed = false;
    for (JourneySlot& slot : slots) {
        if (slot.state != JourneySlotStates::InProgress || !slot.j) continue;
        // A journey with 1 second left reaches 0 and becomes Ready within the same tick.
        slot.j->timeLeft = std::max(0, slot.j->timeLeft - 1);
        if (slot.j->timeLeft <= 0) {
            slot.state = JourneySlotStates::Ready;
            slot.j->state = JourneyState::Completed;
        }
        changed = true;
    }
    if (changed) onChanged.emit();
    // This second pass runs after onChanged, so listeners to that event have already seen the new
    // states. A journey going from 1801 to 1800 seconds is announced in this very tick, and a
    // Ready one on every tick until its slot is released.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const JourneySlot& slot = slots[i];
        const bool soon =
            slot.state == JourneySlotStates::InProgress && slot.j && slot.j->timeLeft <= freeSpeedUpSeconds;
        if (soon || (slot.state == JourneySlotStates::Ready && slot.j))
            OnJourneySpeedableForFree.emit(static_cast<int>(i));
    }
}

void JourneyBook::shorten(int journeyId, int seconds)
{
    JourneySlot* slot = slotOf(journeyId);
    if (!slot || slot->state != JourneySlotStates::InProgress || !slot->j) return;
    slot->j->timeLeft = std::max(0, slot->j->timeLeft - seconds);
    // The reminder keeps to the journey's new return.
    LocalNotificationsService::CancelNotification(journeyId);
    LocalNotificationsService::ScheduleNotification(LocalNotificationsService::NotificationType::JOURNEY,
                                                    journeyId, slot->j->timeLeft);
    onChanged.emit();
}

std::vector<int> JourneyBook::ownedHeroes()
{
    // Every hero made for the party is listed as it is made; before the party stands (or without a
    // field at all), the account's records say whom the player owns, Merlin always among them.
    if (!Globals::heroesByType.empty()) return Globals::heroesByType;
    std::vector<int> owned{0};
    for (const auto& record : Globals::heroes) {
        auto type = record.find("Type");
        if (type == record.end() || !type->is_string()) continue;
        int id = Hero::typeOf(type->get<std::string>());
        // Type 0 is already in the list, so Merlin's own record does not add him twice. A negative
        // type is passed over.
        if (id >= 0 && !contains(owned, id)) owned.push_back(id);
    }
    return owned;
}

bool JourneyBook::owns(std::string_view heroName)
{
    for (int type : ownedHeroes())
        if (Globals::heroTypes(type) == heroName) return true;
    return false;
}

// The hero object in the scene comes first, then the account record, and for type 0 a default of
// phase 0 and star rank 1. A record with Phase 3 gives phase 2, and one without a Phase gives 0.
std::optional<std::pair<int, int>> JourneyBook::phaseAndStars(int type)
{
    if (type < 0 || type >= rules::heroKindCount) return std::nullopt;
    std::string name(Globals::heroTypes(type));
    if (Hero* hero = Main::GetHero(name)) return std::make_pair(hero->phase, hero->starLvl);
    for (const auto& record : Globals::heroes) {
        if (record.value("Type", std::string()) != name) continue;
        // The download counts phases from 1.
        return std::make_pair(std::max(0, record.value("Phase", 1) - 1), record.value("StarLvl", 1));
    }
    if (type == 0) return std::make_pair(0, 1);
    return std::nullopt;
}

// Falls back to the noted phase only when neither the scene nor the account knows the hero, and to
// phase 0 when no note exists either.
int JourneyBook::drawnPhase(int type)
{
    if (auto hero = phaseAndStars(type)) return hero->first;
    const auto noted = swappedOutPhases().find(type);
    return noted != swappedOutPhases().end() ? noted->second : 0;
}

void JourneyBook::noteSwappedOut(int type, int phase)
{
    swappedOutPhases()[type] = phase;
}

bool JourneyBook::isUnavailable(int id)
{
    return contains(unavailableJourneys, id);
}

JourneySlot* JourneyBook::firstAvailableSlot()
{
    for (JourneySlot& slot : slots)
        if (slot.state == JourneySlotStates::Available) return &slot;
    return nullptr;
}

// A Ready slot keeps its journey until release, so it is found too; a caller that needs a running
// journey checks the state itself, as shorten does. The result is null when no slot holds the id.
JourneySlot* JourneyBook::slotOf(int journeyId)
{
    for (JourneySlot& slot : slots)
        if (slot.j && slot.j->id == journeyId) return &slot;
    return nullptr;
}

// Heroes at phase 1 with rank 4 and phase 0 with rank 2 give 10 + 2 = 12. A hero phaseAndStars
// does not know adds nothing.
int JourneyBook::starTotal(const std::vector<int>& heroes)
{
    int total = 0;
    for (int type : heroes)
        if (auto hero = phaseAndStars(type)) total += starsPerPhase * hero->first + hero->second;
    return total;
}

bool JourneyBook::leaving(int type)
{
    // The range is checked before the name is looked up, so an emptySeat of -1 does not reach
    // heroTypes.
    if (type < 0 || type >= rules::heroKindCount) return false;
    const std::string name(Globals::heroTypes(type));
    const Hero* hero = Main::GetHero(name);
    return (hero && hero->isSwapping()) || NetworkHelper::swapUnderWay(name);
}

bool JourneyBook::canTravel(int type)
{
    return contains(ownedHeroes(), type) && !contains(heroesOnJourney, type) && !leaving(type);
}

// Keeps the order of ownedHeroes. autoPick numbers its subsets by this order, so changing it
// changes which heroes get picked.
std::vector<int> JourneyBook::freeHeroes(const Journey& journey)
{
    std::vector<int> free;
    for (int type : ownedHeroes())
        if (!contains(journey.seated(), type) && !contains(heroesOnJourney, type) && !leaving(type))
            free.push_back(type);
    return free;
}

// An empty party fails even if the journey asks for no stars and has no requirements. Whether the
// heroes are still free to go is not checked here; canTravel answers that.
bool JourneyBook::launchable(const Journey& journey)
{
    std::vector<int> party = journey.seated();
    return !party.empty() && starTotal(party) >= journey.starReq &&
           rules::meetsRequirements(journey.requirements, party);
}

std::optional<std::vector<int>> JourneyBook::autoPick(const Journey& journey)
{
    std::vector<int> free = freeHeroes(journey);
    std::vector<int> seated = journey.seated();
    // Only the first reqHeroCount seats count as open, so that number must not exceed the size of
    // selectedHeroes.
    int empty = 0;
    for (int k = 0; k < journey.reqHeroCount; ++k)
        if (journey.selectedHeroes[static_cast<std::size_t>(k)] == Journey::emptySeat) ++empty;
    std::optional<std::vector<int>> pick;
    // Each free hero is one bit and doubles the number of subsets. The shift needs fewer than 32
    // free heroes.
    const unsigned subsets = 1u << free.size();
    // With free heroes 4, 7 and 9, mask 5 (binary 101) stands for 4 and 9. Counting starts at 1
    // because the empty subset adds nobody, so a journey with no open seat yields no pick even if
    // its party already qualifies. Subsets too big for the seats are dropped before the costlier
    // star and requirement checks.
    for (unsigned mask = 1; mask < subsets; ++mask) {
        std::vector<int> subset;
        for (std::size_t i = 0; i < free.size(); ++i)
            if (mask & (1u << i)) subset.push_back(free[i]);
        if (static_cast<int>(subset.size()) > empty) continue;
        std::vector<int> party = subset;
        party.insert(party.end(), seated.begin(), seated.end());
        int stars = starTotal(party);
        if (!rules::meetsRequirements(journey.requirements, party) || stars < journey.starReq ||
            stars > maxAutoPickStars)
            continue;
        // The loop goes on after a match, and a later one replaces it, so the highest qualifying
        // mask wins. Stopping at the first match would pick other heroes.
        pick = std::move(subset);
    }
    return pick;
}

bool JourneyBook::bulkQualifies(const Journey& journey, const std::vector<int>& free, int stars)
{
    if (!journey.isShort || journey.starReq > stars) return false;
    // Without requirements the stars alone decide, and the list of free heroes is not looked at.
    if (journey.requirements.empty()) return true;
    // Every choice of at most the seats' count of heroes is tried: a few hundred at most.
    const int seats = std::min<int>(journey.reqHeroCount, static_cast<int>(free.size()));
    std::vector<int> party;
    // Depth-first search in which the lambda receives itself in order to recurse. Starting at i +
    // 1 tries each set once: for free heroes 2, 5 and 8 with two seats, the order is 2; 2, 5; 2,
    // 8; 5; 5, 8; 8. The party is tested before the seat limit, so a full party still gets its
    // check.
    auto tryFrom = [&](auto&& self, std::size_t from, int left) -> bool {
        if (!party.empty() && rules::meetsRequirements(journey.requirements, party)) return true;
        if (left == 0) return false;
        for (std::size_t i = from; i < free.size(); ++i) {
            party.push_back(free[i]);
            if (self(self, i + 1, left - 1)) return true;
            // Takes the hero back out before the next one is tried, or the party would outgrow the
            // seats.
            party.pop_back();
        }
        return false;
    };
    return tryFrom(tryFrom, 0, seats);
}

// Expects a free slot: a journey already in it would be replaced without its heroes being taken
// off heroesOnJourney. The heroes are listed before the journey is moved into the slot.
void JourneyBook::occupy(JourneySlot& slot, Journey journey, OfflineBonusesData::JourneySlotRewards rewards)
{
    journey.state = JourneyState::InProgress;
    for (int hero : journey.seated())
        heroesOnJourney.push_back(hero);
    slot.rewards = std::move(rewards);
    slot.state = JourneySlotStates::InProgress;
    slot.j = std::move(journey);
    onChanged.emit();
}

int JourneyBook::speedUpAnswered(int slotId, int journeyId, std::optional<int> charged)
{
    const bool known = slotId >= 0 && slotId < rules::journeySlotCount;
    JourneySlot* held = known ? &slots[static_cast<std::size_t>(slotId)] : nullptr;
    // From here on, held is null if the slot is empty or has another journey. The gems are still
    // taken then, but the slot is left alone.
    if (held && (!held->j || held->j->id != journeyId)) held = nullptr;
    if (known) LocalNotificationsService::CancelNotification(journeyId);
    // What the service took leaves the balance whatever the slot shows; without it, the game's price.
    int price = 0;
    // A charge of 0 is an answer and is used as it stands; only a missing charge leads to the
    // computed price. That price depends on timeLeft, so it must be worked out before timeLeft is
    // set to 0 below.
    if (charged)
        price = *charged;
    else if (held && held->state == JourneySlotStates::InProgress)
        price = rules::journeySpeedUpGems(held->j->timeLeft);
    // The balance stops at 0: 5 gems less a price of 8 leaves 0, while the method still returns 8.
    Globals::setGem(std::max(0, Globals::gem() - price));
    if (!held) return price;
    JourneySlot& slot = *held;
    slot.j->timeLeft = 0;
    slot.j->state = JourneyState::Completed;
    slot.state = JourneySlotStates::Ready;
    onChanged.emit();
    return price;
}

// An answer of 0 or less changes nothing. heroesOnJourney needs no update when a Ready slot runs
// again, because its heroes stay listed until release.
void JourneyBook::timeLeftAnswered(int slotId, int journeyId, int timeLeft)
{
    if (slotId < 0 || slotId >= rules::journeySlotCount || timeLeft <= 0) return;
    JourneySlot& slot = slots[static_cast<std::size_t>(slotId)];
    if (!slot.j || slot.j->id != journeyId) return;
    slot.j->timeLeft = timeLeft;
    slot.j->state = JourneyState::InProgress;
    slot.state = JourneySlotStates::InProgress;
    LocalNotificationsService::CancelNotification(journeyId);
    LocalNotificationsService::ScheduleNotification(LocalNotificationsService::NotificationType::JOURNEY,
                                                    journeyId, timeLeft);
    onChanged.emit();
}

void JourneyBook::release(JourneySlot& slot)
{
    // The heroes must be freed before the journey is reset, as only its seats name them. One entry
    // is erased for each seated hero. References to the slot's journey or rewards are no longer
    // usable after this call.
    if (slot.j)
        for (int hero : slot.j->seated())
            if (auto it = std::ranges::find(heroesOnJourney, hero); it != heroesOnJourney.end())
                heroesOnJourney.erase(it);
    slot.j.reset();
    slot.rewards.reset();
    slot.state = JourneySlotStates::Available;
    onChanged.emit();
}

// Does not empty the slot; release does that, and must come afterwards if the journey passed in is
// the slot's own. The lists take an id once, but every call raises the completion count.
void JourneyBook::complete(const Journey& journey, bool collected)
{
    if (!contains(unavailableJourneys, journey.id)) unavailableJourneys.push_back(journey.id);
    if (!contains(finished_, journey.id)) finished_.push_back(journey.id);
    ++journeyCompletions[journey.id];
    // Comes after the count is raised, because it copies that count into the account record.
    rememberInAccount(journey.id);
    journey.applyJourneyBonus();
    // A journey finished by a bulk run was never collected by the player; missions count collections.
    if (collected) Globals::Events::OnJourneyCollect.emit(0);
    onChanged.emit();
}

// The book is read again from the downloaded account whenever the scene is made anew, as after a
// restart; a journey whose answer came after that download (a bulk run that goes on meanwhile)
// belongs in it too, or the book would forget what the service has done.
void JourneyBook::rememberInAccount(int id)
{
    nlohmann::ordered_json& record = NetworkHelper::accountExtras.journeys;
    if (!record.is_object()) return;
    // Indexing creates a missing member as null, which the next line turns into an empty array.
    nlohmann::ordered_json& finished = record["FinishedJourneys"];
    if (!finished.is_array()) finished = nlohmann::ordered_json::array();
    if (std::ranges::find(finished, nlohmann::ordered_json(id)) == finished.end()) finished.push_back(id);
    // ordered_json keeps an object's members in a vector, so adding this key can move the others:
    // the reference finished must not be used from here on.
    nlohmann::ordered_json& counts = record["MaxFinishedJourneys"];
    if (!counts.is_object()) counts = nlohmann::ordered_json::object();
    counts[std::to_string(id)] = journeyCompletions[id];
}

void JourneyBook::credit(const OfflineBonusesData::JourneySlotRewards& rewards)
{
    if (rewards.Chest) OpenChestWindow::Apply(*rewards.Chest);
    addAllButChest(rewards);
}

void JourneyBook::creditAllButChest(const OfflineBonusesData::JourneySlotRewards& rewards)
{
    addAllButChest(rewards);
    flyAllButChest(rewards);
}

void JourneyBook::flyAllButChest(const OfflineBonusesData::JourneySlotRewards& rewards)
{
    // The flight is apart from the balances, which addAllButChest raises, so without a manager
    // only the flight is skipped.
    if (!DropResourceManager::Instance) return;
    using Item = OfflineBonusesData::Item;
    for (const Item& item : {Item(rewards.Crystals), Item(rewards.Relics), Item(rewards.Gems)})
        if (item)
            DropResourceManager::Instance->SpawnResources(std::string(item->name()), nullptr, true, false,
                                                          LootLook::of(*item), true, true, true);
}

void JourneyBook::openChest(const OfflineBonusesData::JourneySlotRewards& rewards, double delay,
                            std::optional<std::uint64_t> paidBy)
{
    if (!rewards.Chest) return;
    // The chest flies up on its own, and its window opens once the journey's view is gone.
    if (DropResourceManager::Instance)
        DropResourceManager::Instance->SpawnResources("Chest", nullptr, true, false,
                                                      LootLook::of(*rewards.Chest), false, true, true);
    if (PopupScript* popups = PopupScript::instance()) {
        // The service paid its gold with the rest, at the journey's start or claim: the reports sent
        // while the chest waits tell it the gold without the chest's, and a kill would lose it. Each
        // chest is held apart, so that one waiting beside another keeps its own.
        popups->OpenChest(rewards.Chest, true, {}, delay, true);
        if (paidBy) OpenChestWindow::HoldPaidGold(*rewards.Chest, *paidBy);
    } else {
        // With no popups to show the chest, its contents are applied at once, and delay and paidBy
        // play no part.
        OpenChestWindow::Apply(*rewards.Chest);
    }
}

// The relic's tier follows the hero's phase at the moment of crediting: a hero in phase 1 gets
// Silver. If phaseAndStars does not know the hero, no relic is added.
void JourneyBook::addAllButChest(const OfflineBonusesData::JourneySlotRewards& rewards)
{
    if (rewards.Gems)
        Globals::setGem(rules::addedCount(Globals::gem(), OfflineBonusesData::amountOf(*rewards.Gems)));
    // A journey's crystals fly to the counter and are never credited, like a chest's.
    if (rewards.Relics && rewards.Relics->Item)
        if (auto hero = phaseAndStars(Hero::typeOf(rewards.Relics->HeroType)); hero && hero->first >= 0)
            Globals::AddRelic(rewards.Relics->HeroType, relicTier(hero->first), rewards.Relics->Item->Amount);
}

void JourneyBook::slotBought()
{
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (slots[k].state != JourneySlotStates::Unlockable) continue;
        slots[k].state = JourneySlotStates::Available;
        if (k + 1 < slots.size()) slots[k + 1].state = JourneySlotStates::Unlockable;
        // Without this break the loop would reach the slot just made Unlockable and free it too,
        // and so on to the last one.
        break;
    }
    onChanged.emit();
}

// Includes Ready slots, since a journey stays in its slot until release.
std::vector<int> JourneyBook::runningIds()
{
    std::vector<int> ids;
    for (const JourneySlot& slot : slots)
        if (slot.j) ids.push_back(slot.j->id);
    std::ranges::sort(ids);
    return ids;
}

std::vector<int> JourneyBook::finishedIds()
{
    // A copy is sorted, so finished_ keeps the order in which the journeys were finished or
    // loaded.
    std::vector<int> ids = finished_;
    std::ranges::sort(ids);
    return ids;
}
