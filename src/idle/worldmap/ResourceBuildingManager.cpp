/*
 * Keeps the level, state and value of the map's buildings in SavingSystem and moves them on by two
 * paths: a local tick that adds one second of work, and answers of the service that overwrite the
 * local count. The saved value changes meaning with the state and kind: goods in a store, seconds
 * into a timed cycle, or seconds into an upgrade. A tap marks its building busy, sends a request,
 * and changes balances and state in the success callback. Upgrade starts the countdown, while
 * Finish and SpeedUp raise the level. Code that changes both must write the value before the
 * state, because entering Generating sets the badge timer from it.
 */
#include "ResourceBuildingManager.h"

#include "AnalyticsManager.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Hero.h"
#include "Main.h"
#include "MerlinBonus.h"
#include "NetworkClient.h"
#include "Random.h"
#include "SavingSystem.h"
#include "Shop.h"
#include "TextResources.h"
#include "Timer.h"

#include "HeroKinds.h"
#include "Relics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Table rates are per hour and the tick is one second, so rates are divided by this.
constexpr double secondsPerHour = 3600;
constexpr const char* notEnoughMoney = NetworkHelper::shortOfMoney;
// SpeedUp fails with this text when the price has risen, and also when the answer lacks the
// building or the upgrade is no longer running.
constexpr const char* priceChanged = "PriceChanged";

// Joins name and id with nothing between, so level of building 4 is saved under
// "ResourceBuildingLevel4". Changing a name or the format would leave existing saves unread, and
// their buildings would fall back to the defaults.
std::string key(const char* name, int id)
{
    return fmt::format("{}{}", name, id);
}

// The slot for the parsed table, empty until table() first fills it. Being a static inside a
// function, it is constructed on first call and does not depend on the start-up order of other
// globals.
std::unique_ptr<rules::WorldMapTable>& held()
{
    static std::unique_ptr<rules::WorldMapTable> table;
    return table;
}

// Resolves the -1 convention of the getters. Other levels pass through unchecked, so a level
// without a table row shows up as a failed find in the caller.
int levelOr(int id, int level)
{
    return level == -1 ? ResourceBuildingManager::GetBuildingLevel(id) : level;
}

// Halves to even, as every price subtracted from a whole-number balance.
int wholeGems(double price)
{
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. Holding, spending and
    // quoting gems go through here, so the three agree on the figure.
    return static_cast<int>(std::nearbyint(price));
}

// The live multiplier on production for gold and mana; other resources get 1. It is read anew at
// every tick, so a change affects what is made from then on and not what already lies in the
// store.
double coefficient(int id)
{
    std::string_view resource = rules::buildingResource(id);
    if (resource == "gold") return static_cast<double>(Globals::goldCoef() * MerlinBonus::timedGoldFactor);
    if (resource == "mana") return static_cast<double>(Globals::manaCoef());
    return 1;
}

// What an upgrade on its way holds of its price: gold none, since the state report before each
// purchase tells the service the gold instead.
double heldFor(const std::string& currency, double price)
{
    if (currency == "Gems") return wholeGems(price);
    if (currency == "Mana" || currency == "Dust") return price;
    return 0;
}

// Every word but the three named, an empty one included, counts as gold. spend() and the gold test
// in Upgrade fall back the same way, so a new currency has to be added in all of them, in heldFor
// and in GetUpgradeCurrency.
rules::Currency currencyOf(const std::string& currency)
{
    if (currency == "Mana") return rules::Currency::Mana;
    if (currency == "Dust") return rules::Currency::Dust;
    if (currency == "Gems") return rules::Currency::Gems;
    return rules::Currency::Gold;
}

// Holds the price of an upgrade on its way.
HeldBalances::Held holdForUpgrade(const std::string& currency, double price)
{
    return HeldBalances::hold(currencyOf(currency), heldFor(currency, price));
}

// Runs after the service has agreed, when the balance may have moved since the tap. Each branch
// therefore stops at zero instead of leaving a negative balance.
void spend(const std::string& currency, double price)
{
    if (currency == "Mana")
        Globals::setMana(std::max(0.0, Globals::mana() - price));
    else if (currency == "Dust")
        Globals::setDust(std::max(0.0, Globals::dust() - price));
    else if (currency == "Gems")
        Globals::setGem(std::max(0, Globals::gem() - wholeGems(price)));
    else
        Globals::setGold(std::max(0.0, Globals::gold() - price));
}

// One building's record in a "MapGet" answer.
const platform::Record* answerOf(const std::vector<platform::Record>& buildings, int id)
{
    // A record without an "Id" reads as 0, which matches no building from 1 up. The pointer
    // returned leads into the caller's vector and is valid only as long as that vector is.
    auto found = std::find_if(buildings.begin(), buildings.end(),
                              [id](const platform::Record& b) { return b.value("Id", 0) == id; });
    return found == buildings.end() ? nullptr : &*found;
}

} // namespace

// ---- Saved data ---------------------------------------------------------------------------------

ResourceBuildingState ResourceBuildingManager::GetBuildingState(int id)
{
    // The saved number is checked before the cast: a 7 from a damaged save gives Blocked instead
    // of a value outside the enum. A new state needs the upper bound raised too.
    int state = SavingSystem::LoadInt(key("ResourceBuildingState", id), 0);
    return state >= 0 && state <= 4 ? static_cast<ResourceBuildingState>(state)
                                    : ResourceBuildingState::Blocked;
}

void ResourceBuildingManager::SetBuildingState(int id, ResourceBuildingState state)
{
    // Saved before the signal goes out, so a listener that asks GetBuildingState already gets the
    // new state. The signal is sent even when the state has not changed.
    SavingSystem::SaveInt(key("ResourceBuildingState", id), static_cast<int>(state));
    if (state == ResourceBuildingState::Generating) armBadgeTimer(id);
    onSetBuildingState.emit(id, state);
}

// The seconds until the store is full at the table's rate (the coefficients aside); a timed
// building counts its cycle. A building that makes nothing runs no timer.
void ResourceBuildingManager::armBadgeTimer(int id)
{
    if (id < 1 || id >= numberOfBuildings) return;
    // For a timed building, a cycle of 600 seconds with 150 passed leaves 450. For a store of 100
    // holding 40 at 7200 an hour, 2 a second, 60 are missing and the timer is 30. Fractions of a
    // second are cut off, and a rate of zero sets -2, since such a store never fills.
    int& timer = eventTimers[static_cast<std::size_t>(id)];
    const double value = GetBuildingValue(id);
    switch (GetBuildingType(id)) {
    case rules::BuildingKind::timeToCollect:
        timer = std::max(0, GetTimeToCollect(id, -1) - static_cast<int>(value));
        return;
    case rules::BuildingKind::collectible: {
        const double perSecond = GetProductionRate(id, -1) / secondsPerHour;
        timer = perSecond > 0
                    ? static_cast<int>(std::max(0.0, GetMaximumGoodsValue(id, -1) - value) / perSecond)
                    : -2;
        return;
    }
    case rules::BuildingKind::portal:
        timer = -2;
        return;
    }
}

int ResourceBuildingManager::GetBuildingLevel(int id)
{
    return std::clamp(SavingSystem::LoadInt(key("ResourceBuildingLevel", id), 0), 0, rules::maxBuildingLevel);
}

int ResourceBuildingManager::LevelUpBuilding(int id)
{
    int level = GetBuildingLevel(id);
    // At the last level nothing is saved and the same level is returned, so a caller can't tell
    // from the result alone whether it rose.
    if (level >= rules::maxBuildingLevel) return level;
    SavingSystem::SaveInt(key("ResourceBuildingLevel", id), level + 1);
    return level + 1;
}

double ResourceBuildingManager::GetBuildingValue(int id)
{
    return SavingSystem::LoadDouble(key("ResourceBuildingValue", id), 0);
}

void ResourceBuildingManager::SetBuildingValue(int id, double value)
{
    SavingSystem::SaveDouble(key("ResourceBuildingValue", id), value);
}

// ---- The table ------------------------------------------------------------------------------------

const rules::WorldMapTable& ResourceBuildingManager::table()
{
    // Parsed once and then kept for the rest of the run; Restart does not drop it, so references
    // handed out stay good across scenes.
    if (!held())
        held() = std::make_unique<rules::WorldMapTable>(
            rules::WorldMapTable::parse(TextResources::read("config/server/world_map")));
    return *held();
}

double ResourceBuildingManager::GetProductionRate(int id, int level)
{
    const rules::BuildingLevel* row = table().find(id, levelOr(id, level));
    return row ? row->rate : 0;
}

double ResourceBuildingManager::GetMaximumGoodsValue(int id, int level)
{
    return table().maximumGoods(id, levelOr(id, level));
}

int ResourceBuildingManager::GetTimeToCollect(int id, int level)
{
    // For a timed building the rate column holds the length of the cycle in seconds, not goods per
    // hour. GetProductionRate reads the same column, so the kind must be checked before either is
    // used.
    const rules::BuildingLevel* row = table().find(id, levelOr(id, level));
    return row ? static_cast<int>(row->rate) : 0;
}

int ResourceBuildingManager::GetUpgrateTime(int id, int level)
{
    // Rows are keyed by the level an upgrade reaches. With -1 a building at level 2 reads row 3,
    // whereas an explicit 3 reads row 3 itself and an explicit 0 is raised to row 1. Past the last
    // row the result is 0.
    int next = level == -1 ? GetBuildingLevel(id) + 1 : std::max(1, level);
    const rules::BuildingLevel* row = table().find(id, next);
    return row ? row->upgradeSeconds : 0;
}

int ResourceBuildingManager::GetUnlockStage(int id, int level)
{
    // A building not yet built has level 0, so it is looked up as level 1, the row of its
    // construction.
    const rules::BuildingLevel* row = table().find(id, std::max(1, levelOr(id, level)));
    return row ? row->unlockStage : 0;
}

std::string ResourceBuildingManager::GetUpgradeCurrency(int id)
{
    // The row of the next level carries the price of getting there. No such row gives an empty
    // word, while a row with an unknown currency word gives "Gold".
    const rules::BuildingLevel* row = table().find(id, GetBuildingLevel(id) + 1);
    if (!row) return {};
    return row->currency == "Mana" || row->currency == "Gems" || row->currency == "Dust" ? row->currency
                                                                                         : "Gold";
}

double ResourceBuildingManager::GetUpgradePrice(int id)
{
    const rules::BuildingLevel* row = table().find(id, GetBuildingLevel(id) + 1);
    return row ? row->price : 0;
}

double ResourceBuildingManager::GetMaximumValue(int id)
{
    // The upper bound follows what the saved value counts in that state: the goods a store can
    // hold, or the seconds of the upgrade under way.
    switch (GetBuildingState(id)) {
    case ResourceBuildingState::Generating:
    case ResourceBuildingState::Full:
        return GetMaximumGoodsValue(id, -1);
    case ResourceBuildingState::Upgrading:
    case ResourceBuildingState::UpgradeReady:
        return GetUpgrateTime(id, -1);
    case ResourceBuildingState::Blocked:
        return 0;
    }
    return 0;
}

int ResourceBuildingManager::GetUpgradeTimeLeft(int id)
{
    // Blocked and Generating give the full duration of the next upgrade, as none of it has passed.
    // While Upgrading, 300 seconds with 120 passed leave 180. GetSpeedUpPrice is computed from
    // this figure.
    switch (GetBuildingState(id)) {
    case ResourceBuildingState::Blocked:
    case ResourceBuildingState::Generating:
        return GetUpgrateTime(id, -1);
    case ResourceBuildingState::Upgrading:
        return std::max(0, GetUpgrateTime(id, -1) - static_cast<int>(std::nearbyint(GetBuildingValue(id))));
    default:
        return 0;
    }
}

int ResourceBuildingManager::GetTimeLeft(int id, int level)
{
    if (levelOr(id, level) == 0) return 0;
    return std::max(0, GetTimeToCollect(id, -1) - static_cast<int>(std::nearbyint(GetBuildingValue(id))));
}

double ResourceBuildingManager::GetSpeedUpPrice(int id)
{
    return rules::buildingSpeedUpGems(GetUpgradeTimeLeft(id));
}

double ResourceBuildingManager::collectable(int id)
{
    // A store pays whole units and keeps its fraction: 12.7 gives 12. A timed building pays its
    // full amount whatever its value says, so canCollect must have confirmed that the cycle is
    // over.
    switch (GetBuildingType(id)) {
    case rules::BuildingKind::collectible:
        return std::floor(GetBuildingValue(id));
    case rules::BuildingKind::timeToCollect:
        return GetMaximumGoodsValue(id, -1);
    case rules::BuildingKind::portal:
        return 0;
    }
    return 0;
}

bool ResourceBuildingManager::canCollect(int id)
{
    ResourceBuildingState state = GetBuildingState(id);
    // A timed building has nothing to give before its cycle ends, whereas a store can be emptied
    // early. The store needs at least 1, since collectable rounds down and would otherwise ask for
    // a payment of 0.
    if (GetBuildingType(id) == rules::BuildingKind::timeToCollect)
        return state == ResourceBuildingState::Full;
    return GetBuildingType(id) == rules::BuildingKind::collectible &&
           (state == ResourceBuildingState::Full || state == ResourceBuildingState::Generating) &&
           GetBuildingValue(id) >= 1;
}

// ---- Synchronisation and the tick ---------------------------------------------------------------

void ResourceBuildingManager::Init()
{
    // There is no failure callback: without an answer the saved data stays as it is and the tick
    // goes on from it.
    NetworkHelper::MapGet([](std::vector<platform::Record> buildings) { applyMapAnswer(buildings); },
                          nullptr);
}

// The service's count wins: its level, its upgrade seconds, what it has made. A built building it
// reports empty is producing from nothing; a timed building's figure is seconds into its cycle.
void ResourceBuildingManager::applyMapAnswer(const std::vector<platform::Record>& buildings)
{
    for (const platform::Record& b : buildings)
        applyBuilding(b);
}

void ResourceBuildingManager::applyBuilding(const platform::Record& b)
{
    int id = b.value("Id", 0);
    // The id comes from the answer and is used below as an index into eventTimers, so a record
    // outside the range is dropped.
    if (id < 1 || id > rules::buildingCount) return;
    int level = std::clamp(b.value("Level", 0), 0, rules::maxBuildingLevel);
    int passed = b.value("UpgradeTimePassed", 0);
    double generated = b.value("GeneratedResources", 0.0);
    // Saved first because the lookups below use -1 and so read the level back from the save. Saved
    // later, the duration and maximum would be those of the old level.
    SavingSystem::SaveInt(key("ResourceBuildingLevel", id), level);
    // Tested before level 0, because a building under construction is also at level 0 and would
    // otherwise be reset to Blocked. With a duration of 300, 500 seconds passed are stored as 300
    // and the upgrade is ready; 200 are stored as 200 and it keeps counting.
    if (passed > 0) {
        int duration = GetUpgrateTime(id, -1);
        SetBuildingValue(id, std::min<double>(passed, duration));
        SetBuildingState(id, passed >= duration ? ResourceBuildingState::UpgradeReady
                                                : ResourceBuildingState::Upgrading);
        return;
    }
    if (level == 0) {
        SetBuildingValue(id, 0);
        SetBuildingState(id, ResourceBuildingState::Blocked);
        return;
    }
    bool timed = GetBuildingType(id) == rules::BuildingKind::timeToCollect;
    // The maximum is in the unit of the figure reported: seconds for a timed building, goods for a
    // store. The clamp keeps a larger or negative count out of the save.
    double maximum = timed ? GetTimeToCollect(id, -1) : GetMaximumGoodsValue(id, -1);
    generated = std::clamp(generated, 0.0, maximum);
    SetBuildingValue(id, generated);
    bool full = GetBuildingType(id) != rules::BuildingKind::portal && generated >= maximum;
    // A full store's badge is due at once.
    if (full) eventTimers[static_cast<std::size_t>(id)] = 0;
    SetBuildingState(id, full ? ResourceBuildingState::Full : ResourceBuildingState::Generating);
}

void ResourceBuildingManager::StartTimer()
{
    // A second call while the tick runs does nothing; a second connection would make production
    // and upgrades run at double speed. Before Timer exists the call has no effect and must be
    // repeated.
    if (hooks_ || !Timer::Instance) return;
    hooks_.emplace();
    Timer::Instance->onTick.connect(*hooks_, [](int) { UpdateValues(); });
}

void ResourceBuildingManager::StopTimer()
{
    hooks_.reset();
}

void ResourceBuildingManager::UpdateValues()
{
    for (int id = 1; id < numberOfBuildings; ++id) {
        ResourceBuildingState state = GetBuildingState(id);
        double v = GetBuildingValue(id);
        if (state == ResourceBuildingState::Upgrading) {
            int duration = GetUpgrateTime(id, -1);
            v += 1;
            // Reaching the duration exactly is not yet the end: with 60 seconds, the tick that
            // makes 60 saves it, and the next one, at 61, stores 60 and turns the state to
            // UpgradeReady. The level stays as it is until Finish gets its answer.
            if (v > duration) {
                SetBuildingValue(id, duration);
                SetBuildingState(id, ResourceBuildingState::UpgradeReady);
            } else {
                SetBuildingValue(id, v);
            }
        } else if (state == ResourceBuildingState::Generating && GetBuildingLevel(id) > 0) {
            rules::BuildingKind kind = GetBuildingType(id);
            if (kind == rules::BuildingKind::portal) continue;
            bool timed = kind == rules::BuildingKind::timeToCollect;
            // A timed building adds one second of its cycle. A store rated 1800 an hour with a
            // coefficient of 2 adds 1800 * 2 / 3600 = 1 a tick.
            double add = timed ? 1 : GetProductionRate(id, -1) * coefficient(id) / secondsPerHour;
            double maximum = timed ? GetTimeToCollect(id, -1) : GetMaximumGoodsValue(id, -1);
            // Equal to the maximum stays generating for one more tick.
            if (v + add > maximum) {
                SetBuildingValue(id, maximum);
                SetBuildingState(id, ResourceBuildingState::Full);
            } else {
                SetBuildingValue(id, v + add);
                // The state doesn't change here, so SetBuildingState isn't there to reset the
                // timer; it is worked out again from the new value.
                armBadgeTimer(id);
            }
        }
    }
    // Sent once a tick, after the loop, so listeners see all buildings at the same second.
    onUpdateValues.emit();
}

// ---- Taps ---------------------------------------------------------------------------------------

bool ResourceBuildingManager::busy(int id)
{
    if (id < 1 || id >= numberOfBuildings) return false;
    const std::uint64_t marked = busy_[static_cast<std::size_t>(id)];
    // No mark means free, and a mark of the current scene means busy without a look at the queue.
    // Only an older mark needs the check below.
    if (marked == 0 || marked == HeldBalances::scene()) return marked != 0;
    // Marked in a scene gone since: its request keeps the building from sending another while it
    // is on its way, and once it is answered nobody is left in this scene to let the mark go.
    const auto ofThatScene = [marked](const QueuedRequest& r) { return r.scene == marked; };
    const NetworkClient& queue = NetworkClient::instance();
    return queue.anyOut(ofThatScene) || std::ranges::any_of(queue.queue(), ofThatScene);
}

void ResourceBuildingManager::markWhileOut(int id)
{
    // The step before may have been answered after a start-over: the next request is the new
    // scene's, and the mark goes with it, or the building would take a second tap while it is out.
    setBusy(id, true);
}

void ResourceBuildingManager::setBusy(int id, bool busy)
{
    // Stores the number of the current scene instead of a plain flag, which lets busy() tell a
    // mark left by an earlier scene from one of its own.
    if (id >= 1 && id < numberOfBuildings)
        busy_[static_cast<std::size_t>(id)] = busy ? HeldBalances::scene() : 0;
}

NetworkHelper::BuildingCollection ResourceBuildingManager::collection(int id)
{
    // Amount, coefficient and hero are fixed here, before sending, and payOut later uses this same
    // record. Goods made while the request is out are not part of it.
    NetworkHelper::BuildingCollection c{id, collectable(id), coefficient(id), {}};
    if (GetBuildingType(id) != rules::BuildingKind::collectible) c.coef = 1;
    if (GetBuildingResourceType(id) == "relics" && !Globals::heroesByType.empty()) {
        // The relics go to one of the player's heroes, picked before the request.
        const auto& owned = Globals::heroesByType;
        int type =
            owned[static_cast<std::size_t>(engine::Random::game().range(0, static_cast<int>(owned.size())))];
        std::string name(Globals::heroTypes(type));
        Hero* hero = Main::GetHero(name);
        // If Main has no such hero, tier 0 is used; otherwise the phase is kept within the tiers,
        // so the key names an existing one.
        c.hero = rules::relicKey(name, hero ? std::clamp(hero->phase, 0, rules::heroTierCount - 1) : 0);
    }
    return c;
}

// The amount the request carried, so that both sides add the same figure.
void ResourceBuildingManager::payOut(const NetworkHelper::BuildingCollection& paid)
{
    std::string_view resource = GetBuildingResourceType(paid.id);
    if (resource == "gold")
        Globals::setGold(Globals::gold() + paid.amount);
    else if (resource == "mana")
        Globals::setMana(Globals::mana() + paid.amount);
    else if (resource == "dust")
        Globals::setDust(Globals::dust() + paid.amount);
    else if (resource == "gems")
        Globals::setGem(Globals::gem() + static_cast<int>(paid.amount));
    else if (resource == "relics" && !paid.hero.empty()) {
        // Takes the key made in collection() apart again at its first underscore, the hero's name
        // before it and the rest after it.
        auto split = paid.hero.find('_');
        Globals::AddRelic(paid.hero.substr(0, split), paid.hero.substr(split + 1),
                          static_cast<int>(paid.amount));
    }
    // Crystals are shown and not kept.
    SetBuildingValue(paid.id, GetBuildingValue(paid.id) -
                                  (GetBuildingType(paid.id) == rules::BuildingKind::timeToCollect
                                       ? GetTimeToCollect(paid.id, -1)
                                       : paid.amount));
    // The amount is subtracted rather than the value zeroed: a store of 12.7 that paid 12 and made
    // 0.6 meanwhile keeps 1.3. A count from the service may have lowered the value in between,
    // hence the floor at zero.
    if (GetBuildingValue(paid.id) < 0) SetBuildingValue(paid.id, 0);
    SetBuildingState(paid.id, ResourceBuildingState::Generating);
}

void ResourceBuildingManager::Collect(int id, std::function<void()> onPaid)
{
    // A tap that can't be served ends silently, without calling onPaid. A failed request also just
    // lifts the mark, leaving the goods in the store for another try.
    if (busy(id) || !canCollect(id)) return;
    NetworkHelper::BuildingCollection c = collection(id);
    setBusy(id, true);
    NetworkHelper::BuildingCollect(
        c,
        [c, onPaid] {
            setBusy(c.id, false);
            payOut(c);
            if (onPaid) onPaid();
        },
        [id](const std::string&) { setBusy(id, false); });
}

void ResourceBuildingManager::CollectAll(std::function<void(std::vector<int>)> onPaid)
{
    std::vector<NetworkHelper::BuildingCollection> all;
    for (int id = 1; id < rules::buildingCount; ++id)
        if (!busy(id) && canCollect(id)) all.push_back(collection(id));
    if (all.empty()) return;
    for (const auto& c : all)
        setBusy(c.id, true);
    // Captures its own copy of the list, as the answer comes after this function has returned.
    // Both outcomes use it, so no building of the batch stays marked.
    auto release = [all] {
        for (const auto& c : all)
            setBusy(c.id, false);
    };
    NetworkHelper::BuildingCollectAll(
        all,
        [all, release, onPaid] {
            release();
            std::vector<int> ids;
            for (const auto& c : all) {
                payOut(c);
                ids.push_back(c.id);
            }
            if (onPaid) onPaid(ids);
        },
        [release](const std::string&) { release(); });
}

double ResourceBuildingManager::BalanceAtHand(const std::string& currency)
{
    if (currency == "Gems") return Shop::gemsAtHand();
    return HeldBalances::atHand(currencyOf(currency));
}

void ResourceBuildingManager::Upgrade(int id, NetworkHelper::Success onSuccess,
                                      NetworkHelper::Failure onFailed)
{
    // The checks at the tap use the price and currency read here, and the callbacks keep those
    // same figures, so what is spent matches what was asked even if the table's next row has
    // changed by then.
    if (busy(id) || maxed(id)) return;
    std::string currency = GetUpgradeCurrency(id);
    double price = GetUpgradePrice(id);
    if (BalanceAtHand(currency) < price) {
        if (onFailed) onFailed(notEnoughMoney);
        return;
    }
    setBusy(id, true);
    // Held once the upgrade itself is sent, until the answer; nothing before.
    auto held = std::make_shared<HeldBalances::Held>();
    auto failed = [id, currency, price, onFailed, held](const std::string& error) {
        setBusy(id, false);
        // Released before the balance is read below; otherwise the purchase's own price would
        // count against it and an unrelated error could be reported as a shortage.
        HeldBalances::release(*held);
        // Refused because the balance has gone short since: the shortage is offered as at the tap.
        if (onFailed) onFailed(BalanceAtHand(currency) < price ? notEnoughMoney : error);
    };
    auto upgraded = [id, currency, price, onSuccess, held] {
        setBusy(id, false);
        HeldBalances::release(*held);
        spend(currency, price);
        // From here the value counts upgrade seconds, so goods left in the store are given up. The
        // level is not touched yet.
        SetBuildingValue(id, 0);
        SetBuildingState(id, ResourceBuildingState::Upgrading);
        if (onSuccess) onSuccess();
        auto& session = Globals::userProperties().sessionUserProperties;
        session.player_total_rankups_worldmap += 1;
        session.player_current_rankups_worldmap += 1;
        auto& purchase = AnalyticsManager::NewPurchase();
        purchase.item_id = fmt::format("worldmap.rankup.{}", id);
        purchase.item_category = "worldmap.rankup";
        purchase.virtual_currency = currency;
        purchase.virtual_amount = price;
        AnalyticsManager::SendPurchaseEvent();
    };
    // The service learns the gold the battle has earned before it takes the price.
    const bool inGold = currency != "Mana" && currency != "Dust" && currency != "Gems";
    // Once queued, the rank-up holds its own price: its look at the balance as it leaves counts
    // only what other purchases hold.
    NetworkHelper::ReportThenBuy(
        price, inGold ? NetworkHelper::GoldTaken::byTheService : NetworkHelper::GoldTaken::none,
        [currency, held] {
            // With 100 mana and this purchase's 80 held, the balance at hand is 20; adding the 80
            // back gives 100, so it isn't refused because of its own hold.
            return BalanceAtHand(currency) + (HeldBalances::current(*held) ? held->amount : 0);
        },
        [id, currency, price, held, upgraded, failed] {
            *held = holdForUpgrade(currency, price);
            markWhileOut(id);
            NetworkHelper::BuildingUpgrade(id, upgraded, failed);
        },
        failed);
}

void ResourceBuildingManager::SpeedUp(int id, SpedUp onSuccess, NetworkHelper::Failure onFailed)
{
    if (busy(id) || GetBuildingState(id) != ResourceBuildingState::Upgrading) return;
    // The price on display at the tap, kept as the most this request may cost.
    const int shown = wholeGems(GetSpeedUpPrice(id));
    setBusy(id, true);
    auto failed = [id, onFailed](const std::string& error) {
        setBusy(id, false);
        if (onFailed) onFailed(error);
    };
    // The service prices the time left by its own clock, which stands still while the device's is
    // behind the latest time it has seen and runs on while the game waits in the background: its
    // count is taken first, a price above the one shown is shown before anything is paid, and the
    // gems are held against the price it asks, which may lie below the one shown.
    NetworkHelper::MapGet(
        [id, shown, onSuccess, failed](const std::vector<platform::Record>& buildings) {
            const platform::Record* found = answerOf(buildings, id);
            // Applying the count rewrites the saved seconds, so the price below follows the
            // service's clock. It can also end the upgrade, in which case there is nothing left to
            // speed up and the test below stops before payment.
            if (found && GetBuildingState(id) == ResourceBuildingState::Upgrading) applyBuilding(*found);
            if (!found || GetBuildingState(id) != ResourceBuildingState::Upgrading)
                return failed(priceChanged);
            const int price = wholeGems(GetSpeedUpPrice(id));
            const int secondsLeft = GetUpgradeTimeLeft(id);
            const int level = GetBuildingLevel(id);
            // With 10 shown, a price of 12 stops here with the new count already saved, while a
            // price of 8 goes on and charges 8.
            if (price > shown) return failed(priceChanged);
            if (Shop::gemsAtHand() < price) return failed(notEnoughMoney);
            const HeldBalances::Held held = Shop::holdGems(price);
            markWhileOut(id);
            NetworkHelper::BuildingUpgradeSpeedUp(
                id, price,
                [id, price, held, secondsLeft, level, onSuccess] {
                    Shop::releaseGems(held);
                    setBusy(id, false);
                    // Answered only after a start in between, whose download and count of the
                    // buildings already hold the speed-up: it is neither paid nor raised again.
                    if (GetBuildingLevel(id) != level) return;
                    // The agreed price is taken, not one computed now, since the tick has gone on
                    // lowering the time left while the request was out.
                    Globals::setGem(std::max(0, Globals::gem() - price));
                    SetBuildingValue(id, 0);
                    LevelUpBuilding(id);
                    SetBuildingState(id, ResourceBuildingState::Generating);
                    if (onSuccess) onSuccess(price, secondsLeft);
                },
                [held, failed](const std::string& error) {
                    Shop::releaseGems(held);
                    failed(error);
                });
        },
        failed);
}

void ResourceBuildingManager::Finish(int id)
{
    if (busy(id) || GetBuildingState(id) != ResourceBuildingState::UpgradeReady) return;
    setBusy(id, true);
    // Failures are not reported to the player's tap: the mark is lifted and the building stays
    // ready, so Finish can be called again.
    auto release = [id](const std::string&) { setBusy(id, false); };
    NetworkHelper::MapGet(
        [id, release](const std::vector<platform::Record>& buildings) {
            const platform::Record* found = answerOf(buildings, id);
            if (!found) return release({});
            // Its clock has not reached the end yet: the countdown goes on from its count.
            if (!found->value("Upgrading", false) ||
                found->value("UpgradeTimePassed", 0) < GetUpgrateTime(id, -1)) {
                // If the tick has counted 300 of 300 but the service 290, the building returns to
                // Upgrading at 290 and becomes ready again by the tick. The state is checked once
                // more because it may have changed while the answer was on its way.
                release({});
                if (GetBuildingState(id) == ResourceBuildingState::UpgradeReady) applyBuilding(*found);
                return;
            }
            markWhileOut(id);
            NetworkHelper::UpgradeReady(
                id,
                [id] {
                    setBusy(id, false);
                    // Only the answer to a ready upgrade raises the level, once.
                    if (GetBuildingState(id) != ResourceBuildingState::UpgradeReady) return;
                    LevelUpBuilding(id);
                    SetBuildingValue(id, 0);
                    SetBuildingState(id, ResourceBuildingState::Generating);
                    Globals::Events::OnMineUpgrageCollect.emit(0);
                },
                release);
        },
        release);
}

void ResourceBuildingManager::Restart()
{
    StopTimer();
    // Clears the badges without touching the saved state or value. A timer is set again when a
    // building enters Generating or the tick next adds to its store.
    eventTimers.fill(-2);
}

void ResourceBuildingManager::resetForTests()
{
    Restart();
    busy_ = {};
    HeldBalances::clear();
}
