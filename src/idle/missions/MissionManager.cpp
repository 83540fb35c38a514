#include "MissionManager.h"

#include "Clocks.h"
#include "DataFolder.h"
#include "DropResourceManager.h"
#include "Globals.h"
#include "Hero.h"
#include "Log.h"
#include "Main.h"
#include "NetworkHelper.h"
#include "Numbers.h"
#include "Random.h"
#include "RunesManager.h"
#include "Timer.h"
#include "TutorialManager.h"

#include "HeroKinds.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

constexpr int shownPerSpan = 3;
constexpr int countingTutorialStage = 40;
constexpr std::int64_t secondsPerDay = 86400;
constexpr std::int64_t msPerSecond = 1000;
constexpr int rowsPerType = Missions::rowsPerRewardType;
constexpr int damageMission = 18, goldMission = 19, manaMission = 20;
// The missions that count the collects of a daily, weekly and monthly mission.
constexpr int finishDailyMission = 15;
// Totals below these make the scaled missions too small to notice.
constexpr double leastGoldTotal = 1000, leastManaTotal = 100, leastDamageTotal = 100;

std::optional<MissionState>& held()
{
    static std::optional<MissionState> state;
    return state;
}

engine::Event<double>& eventOf(int id)
{
    using E = Globals::Events;
    engine::Event<double>* events[] = {&E::OnEnemyDeath,
                                       &E::OnBossDeath,
                                       &E::OnMegaBossDeath,
                                       &E::OnStageComplete,
                                       &E::OnDustChange,
                                       &E::OnRelicsChange,
                                       &E::OnRuneCollect,
                                       &E::OnTap,
                                       &E::OnCrit,
                                       &E::OnSkillCast,
                                       &E::OnChestCollect,
                                       &E::OnChestOpen,
                                       &E::OnHeroUpgrage,
                                       &E::OnRuneUpgrade,
                                       &E::OnEnterEclipse,
                                       &E::OnFinishDailyMission,
                                       &E::OnFinishWeeklyMission,
                                       &E::OnFinishMonthlyMission,
                                       &E::OnDealDamage,
                                       &E::OnGoldChange,
                                       &E::OnManaChange,
                                       &E::OnJourneyCollect};
    return *events[id];
}

int finishMissionOf(int span)
{
    return finishDailyMission + span;
}

engine::Event<double>& finishEvent(int span)
{
    return span == Mission::Daily    ? Globals::Events::OnFinishDailyMission
           : span == Mission::Weekly ? Globals::Events::OnFinishWeeklyMission
                                     : Globals::Events::OnFinishMonthlyMission;
}

// The party's damage as it stands, not the best it ever had: after an eclipse that best lies far
// above what the party deals, and a goal scaled by it stays out of reach while the party climbs back.
double partyDamage()
{
    double total = 0;
    for (std::string_view name : rules::heroNames())
        if (Hero* hero = Main::GetHero(std::string(name))) total += hero->getDamage().DoubleVal();
    return total;
}

std::string_view relicTier(const std::string& heroName)
{
    Hero* hero = Main::GetHero(heroName);
    int phase = hero ? hero->phase : 0;
    return phase == 1 ? "Silver" : phase == 2 ? "Gold" : "Bronze";
}

// A merged rune joins the inventory as the service made it.
// A collected reward flies from the middle of the screen to its counter or tab, as loot does.
void showReward(const std::string& kind, const LootLook& look = {})
{
    if (DropResourceManager::Instance)
        DropResourceManager::Instance->SpawnResources(kind, nullptr, true, false, look, true, true, true);
}

void addRune(const Mission::Reward& reward)
{
    if (!reward.rune || !RunesManager::exists()) return;
    try {
        const std::shared_ptr<OfflineBonusesData::Rune> rune = OfflineBonusesData::readRune(*reward.rune);
        RunesManager::instance().AddRune(*rune);
        showReward("Rune", LootLook::of(*rune));
    } catch (const std::exception& e) {
        engine::Log::error(fmt::format("A mission's rune does not read: {}", e.what()));
    }
}

// What a merged reward adds to the balances or the inventory, with its loot flying there.
void grantReward(const Mission& mission)
{
    double amount = rules::parseNumberText(mission.reward->amount).value_or(0);
    switch (mission.rewardType) {
    case Mission::Gold:
        Globals::setGold(Globals::gold() + amount);
        showReward("Gold");
        break;
    case Mission::Mana:
        Globals::setMana(Globals::mana() + amount);
        showReward("Mana");
        break;
    case Mission::Dust:
        Globals::setDust(Globals::dust() + amount);
        showReward("Dust");
        break;
    case Mission::Gems:
        Globals::setGem(rules::addedCount(Globals::gem(), amount));
        showReward("Gems");
        break;
    case Mission::Relics:
        Globals::AddRelic(mission.reward->heroType, relicTier(mission.reward->heroType),
                          rules::saturatedInt(amount));
        showReward("Relics", LootLook::relics(mission.reward->heroType));
        break;
    default:
        addRune(*mission.reward);
        break;
    }
}

} // namespace

MissionState& MissionManager::state()
{
    if (!held()) {
        bool damaged = false;
        held() = MissionState::load(file(), &damaged);
        if (damaged)
            NetworkHelper::NotifyError("MissionOpenFile", "The mission file was damaged and set aside");
    }
    return *held();
}

std::filesystem::path MissionManager::file()
{
    return platform::dataFolder() / "playerData.dat";
}

std::int64_t MissionManager::localNow()
{
    const engine::Clocks& clocks = engine::Clocks::current();
    return clocks.wallMilliseconds() +
           static_cast<std::int64_t>(clocks.utcOffsetMinutes()) * 60 * msPerSecond;
}

std::int64_t MissionManager::secondsToPeriodEnd(int span, std::int64_t localMs)
{
    using namespace std::chrono;
    const std::int64_t seconds = localMs / msPerSecond;
    const std::int64_t days = seconds / secondsPerDay - (seconds % secondsPerDay < 0 ? 1 : 0);
    const std::int64_t toMidnight = (days + 1) * secondsPerDay - seconds;
    if (span == Mission::Daily) return toMidnight;
    const sys_days day{std::chrono::days{days}};
    if (span == Mission::Weekly) {
        unsigned weekday = std::chrono::weekday{day}.c_encoding();
        return toMidnight + (weekday == 0 ? 0 : (7 - weekday)) * secondsPerDay;
    }
    year_month_day date{day};
    unsigned last =
        static_cast<unsigned>(year_month_day_last{date.year(), month_day_last{date.month()}}.day());
    return toMidnight + static_cast<std::int64_t>(last - static_cast<unsigned>(date.day())) * secondsPerDay;
}

double MissionManager::rollTarget(const Missions::Definition& def, int id, int span, double total,
                                  const std::function<int(int, int)>& integer,
                                  const std::function<float()>& unit)
{
    const float min = def.min(span), max = def.max(span), step = def.step(span);
    double target = integer(static_cast<int>(min), static_cast<int>(max));
    if (id == manaMission) {
        target = total * (min + (max - min) * unit());
    } else if (id == goldMission || id == damageMission) {
        target *= total;
    } else if (step > 0) {
        const float g = std::trunc(static_cast<float>(target) / step);
        const float low = step * g, high = step * (g + 1);
        target = (static_cast<float>(target) - low) < (high - static_cast<float>(target)) ? low : high;
    }
    return std::max(1.0, std::floor(target));
}

Mission MissionManager::roll(int span)
{
    MissionState& s = state();
    const Missions& table = Missions::loaded();
    const auto index = static_cast<std::size_t>(span);
    std::vector<int> ids;
    for (int id = 0; id < static_cast<int>(table.defs.size()); ++id) {
        bool taken =
            std::ranges::find(s.completed[index], id) != s.completed[index].end() ||
            std::ranges::any_of(s.ongoing, [&](const Mission& m) { return m.type == span && m.id == id; });
        if (!taken) ids.push_back(id);
    }
    engine::Random& random = engine::Random::game();
    Mission m;
    m.type = span;
    m.id = ids[static_cast<std::size_t>(random.range(0, static_cast<int>(ids.size())))];
    double total = m.id == goldMission   ? std::max(Globals::maxGold, leastGoldTotal)
                   : m.id == manaMission ? std::max(Globals::maxMana, leastManaTotal)
                                         : std::max(partyDamage(), leastDamageTotal);
    m.progressMax = rollTarget(
        table.defs[static_cast<std::size_t>(m.id)], m.id, span, total,
        [&random](int low, int high) { return random.range(low, high + 1); },
        [&random] { return random.value(); });
    m.rewardType = s.lastRewardTypeInd[index];
    std::vector<float> weights = table.GetRewardWeights(m.rewardType, span);
    float sum = 0;
    for (float w : weights)
        sum += w;
    float r = random.range(0.0f, sum), running = 0;
    int pick = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        running += weights[static_cast<std::size_t>(i)];
        if (running >= r) {
            pick = i;
            break;
        }
    }
    m.rewardId = rowsPerType * m.rewardType + pick;
    s.lastRewardTypeInd[index] = (m.rewardType + 1) % (Missions::runeRewardType + 1);
    return m;
}

void MissionManager::fill(int span)
{
    MissionState& s = state();
    auto onShow = [&] {
        return static_cast<int>(
            std::ranges::count_if(s.ongoing, [&](const Mission& m) { return m.type == span; }));
    };
    // As many as the period still has to collect, three at most.
    while (onShow() < std::min(shownPerSpan, s.remaining[static_cast<std::size_t>(span)]))
        s.ongoing.push_back(roll(span));
}

void MissionManager::endPeriod(int span)
{
    MissionState& s = state();
    const auto index = static_cast<std::size_t>(span);
    s.completed[index].clear();
    std::erase_if(s.ongoing, [&](const Mission& m) { return m.type == span; });
    s.remaining[index] = MissionState::perPeriod;
    s.missionDeadlines[index] = secondsToPeriodEnd(span, localNow());
    fill(span);
}

void MissionManager::start()
{
    // A run that ended without a word (killed) may have left a collect under way.
    endRun();
    MissionState& s = state();
    const std::int64_t now = localNow();
    if (s.logoffAt < 1) {
        for (int span = 0; span < MissionState::spans; ++span)
            s.missionDeadlines[static_cast<std::size_t>(span)] = secondsToPeriodEnd(span, now);
        s.logoffAt = now;
    }
    tick();
    for (int span = 0; span < MissionState::spans; ++span)
        fill(span);
    hooks_.reset();
    for (int id = 0; id < Missions::definitionCount; ++id)
        eventOf(id).connect(hooks_, [id](double value) { count(id, value); });
    if (Timer::Instance) Timer::Instance->onTick.connect(hooks_, [](int) { tick(); });
    Main::onPause.connect(hooks_, [] { persist(); });
    Main::onApplicationQuit.connect(hooks_, [] {
        persist();
        stop();
    });
    started_ = true;
    for (Mission& m : s.ongoing)
        if (m.complete() && !m.reward) requestReward(m);
    persist();
    onChanged.emit();
    for (const Mission& m : s.ongoing)
        if (m.complete()) OnMissionComplete.emit(nullptr);
}

void MissionManager::forget()
{
    stop();
    held().reset();
    unsavedSeconds_ = 0;
}

void MissionManager::endRun()
{
    // The merge's answer is lost with the run: the service paid it or never had it, and the next
    // account download tells which, so the mission is not offered again.
    if (merging_ && held()) countCollected(*held(), merging_->first, merging_->second);
    merging_.reset();
    collecting_ = false;
    ++run_;
}

void MissionManager::stop()
{
    endRun();
    hooks_.reset();
    started_ = false;
    asking_.clear();
}

void MissionManager::tick()
{
    MissionState& s = state();
    const std::int64_t now = localNow();
    // Time in the background, or across a restart, counts; a clock set back counts nothing.
    if (now < s.logoffAt) {
        s.logoffAt = now;
        return;
    }
    const std::int64_t passed = (now - s.logoffAt) / msPerSecond;
    if (passed == 0) return;
    s.logoffAt += passed * msPerSecond;
    bool ended = false;
    for (int span = 0; span < MissionState::spans; ++span) {
        auto& deadline = s.missionDeadlines[static_cast<std::size_t>(span)];
        deadline -= passed;
        if (deadline < 0) {
            endPeriod(span);
            ended = true;
        }
    }
    // Progress is kept every time the state report goes out too, so a kill loses little of it.
    unsavedSeconds_ += passed;
    if (ended || unsavedSeconds_ >= saveEverySeconds) {
        unsavedSeconds_ = 0;
        persist();
    }
    onChanged.emit();
}

std::vector<const Mission*> MissionManager::shown(int span)
{
    std::vector<const Mission*> list;
    for (const Mission& m : state().ongoing)
        if (m.type == span) list.push_back(&m);
    return list;
}

void MissionManager::count(int id, double value)
{
    if (TutorialManager::tutorialStage() < countingTutorialStage || value < 0) return;
    bool changed = false;
    for (Mission& m : state().ongoing) {
        if (m.id != id || m.complete()) continue;
        m.progress += value > 0 ? value : 1;
        changed = true;
        if (m.complete()) {
            requestReward(m);
            persist();
            // The cards are drawn afresh from the state and mark a waiting reward themselves.
            OnMissionComplete.emit(nullptr);
        }
    }
    if (changed) onChanged.emit();
}

void MissionManager::requestReward(Mission& mission)
{
    auto key = std::make_pair(mission.type, mission.id);
    if (mission.reward || asking_.contains(key)) return;
    asking_.insert(key);
    const Missions& table = Missions::loaded();
    std::string mult = mission.rewardType == Mission::Runes
                           ? std::to_string(mission.rewardId)
                           : rules::numberText(table.reward[static_cast<std::size_t>(mission.rewardId)].mult);
    int span = mission.type, id = mission.id;
    NetworkHelper::GetMissionReward(
        id, span, mission.rewardType, mult, [span, id](const MissionRewardAnswer& answer) {
            const OfflineBonusesData::Item& item = answer.item;
            asking_.erase({span, id});
            for (Mission& m : state().ongoing) {
                if (m.type != span || m.id != id || !m.complete()) continue;
                Mission::Reward reward;
                try {
                    reward.amount = item ? item->Amount() : "0";
                } catch (const std::exception&) {
                    NetworkHelper::NotifyError("MissionScript", "Error parsing reward");
                    return;
                }
                if (auto relics = std::dynamic_pointer_cast<OfflineBonusesData::Relics>(item))
                    reward.heroType = relics->HeroType;
                if (m.rewardType == Mission::Runes && answer.record.is_object()) reward.rune = answer.record;
                m.reward = reward;
            }
            persist();
            onChanged.emit();
        });
}

void MissionManager::collect(int span, int missionId)
{
    if (collecting_) return;
    auto it = std::ranges::find_if(state().ongoing,
                                   [&](const Mission& m) { return m.type == span && m.id == missionId; });
    if (it == state().ongoing.end() || !it->reward) return;
    collecting_ = true;
    merging_ = std::make_pair(span, missionId);
    Mission mission = *it;
    persist();
    onChanged.emit();
    // The card goes, and the reward is granted, only once the service has merged it; a merge it
    // refuses (already paid) removes the card and grants nothing.
    const int run = run_;
    NetworkHelper::MergeMissionReward(
        missionId, span,
        [span, missionId, mission, run](std::optional<std::string> runeId) {
            if (run != run_) return;
            // A rune takes the id the merge gave it.
            Mission merged = mission;
            if (merged.reward && merged.reward->rune && runeId) (*merged.reward->rune)["Id"] = *runeId;
            finishCollect(span, missionId, true, merged);
        },
        [span, missionId, mission, run](const std::string& error) {
            if (run != run_) return;
            if (error.find("NotAllowed") != std::string::npos)
                return finishCollect(span, missionId, false, mission);
            // Not merged: the card stays to be collected again.
            collecting_ = false;
            merging_.reset();
            persist();
            onChanged.emit();
        });
}

void MissionManager::finishCollect(int span, int missionId, bool grant, const Mission& mission)
{
    collecting_ = false;
    merging_.reset();
    MissionState& s = state();
    auto it = std::ranges::find_if(s.ongoing,
                                   [&](const Mission& m) { return m.type == span && m.id == missionId; });
    // The span's period may have ended while the merge was on its way, and the mission with it:
    // the service has paid it all the same, and the player has collected it. A card of the same
    // goal without a reward is the new period's, rolled afresh, and stays.
    const bool onShow = it != s.ongoing.end() && it->reward;
    if (!onShow && !grant) return;
    if (grant && mission.reward) grantReward(mission);
    if (onShow) {
        const auto at = it - s.ongoing.begin();
        markCollected(s, span, missionId);
        // The next mission of the span takes the collected one's place on the panel.
        const auto before = s.ongoing.size();
        fill(span);
        if (s.ongoing.size() > before)
            std::rotate(s.ongoing.begin() + at, s.ongoing.begin() + static_cast<std::ptrdiff_t>(before),
                        s.ongoing.end());
    }
    persist();
    finishEvent(span).emit(0);
    onChanged.emit();
}

bool MissionManager::markCollected(MissionState& s, int span, int missionId)
{
    const auto index = static_cast<std::size_t>(span);
    const auto removed =
        std::erase_if(s.ongoing, [&](const Mission& m) { return m.type == span && m.id == missionId; });
    if (removed == 0) return false;
    s.remaining[index] = std::max(0, s.remaining[index] - 1);
    s.completed[index].push_back(missionId);
    return true;
}

// As the span's finish event counts a collect for the missions that follow it, on a state whose
// events do not run: a saved copy, or the state as a run ends.
void MissionManager::countCollected(MissionState& s, int span, int missionId)
{
    if (!markCollected(s, span, missionId)) return;
    const int counting = finishMissionOf(span);
    for (Mission& m : s.ongoing)
        if (m.id == counting && !m.complete()) m.progress += 1;
}

void MissionManager::persist()
{
    if (!held()) return;
    MissionState saved = *held();
    if (merging_) countCollected(saved, merging_->first, merging_->second);
    if (!saved.save(file()))
        NetworkHelper::NotifyError("MissionPersist", "The mission file could not be written");
}
