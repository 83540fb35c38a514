#include "EclipseManager.h"

#include "AnalyticsManager.h"
#include "BackgroundScript.h"
#include "BattleEffects.h"
#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "JourneyBook.h"
#include "Log.h"
#include "Loop.h"
#include "Main.h"
#include "NavigationScript.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "RateGameManager.h"
#include "ResourcePanelScript.h"
#include "RunesManager.h"
#include "SavingSystem.h"
#include "StateProbe.h"
#include "Timer.h"

#include <algorithm>

namespace {

constexpr const char* eclipseStageKey = "EclipseStage";
constexpr const char* eclipseMaxStageKey = "EclipseMaxStage";
constexpr const char* eclipseNewStageKey = "EclipseNewStage";
constexpr const char* showEclipseAvailableKey = "ShowEclipseAvailable";
constexpr int firstEclipseStage = 1;
// No threshold of the table decides the best reward shown yet; the best there is.
constexpr const char* bestRarity = "Legendary";

// The camera clips of the eclipse's coming, by how far they push in: a screen taller than 16:9
// has the wider one, so that the edges of the field stay out of sight.
constexpr double tallScreenRatio = 1.78;
constexpr double blurZoom = 1.06;
constexpr double tallBlurZoom = 1.1;
constexpr double blurInSeconds = 0.6;
constexpr double blurHoldSeconds = 0.2;
constexpr double blurOutSeconds = 0.9;

double eased(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

int EclipseManager::stage()
{
    if (stage_ == 0) return SavingSystem::LoadInt(eclipseStageKey, firstEclipseStage);
    return stage_;
}

void EclipseManager::setStage(int stage)
{
    stage_ = stage;
    if (stage > maxStage()) setMaxStage(stage);
    Globals::userProperties().baseUserProperties.player_current_eclipse_stage = stage;
    SavingSystem::SaveInt(eclipseStageKey, stage);
}

int EclipseManager::maxStage()
{
    return SavingSystem::LoadInt(eclipseMaxStageKey, firstEclipseStage);
}

void EclipseManager::setMaxStage(int stage)
{
    SavingSystem::SaveInt(eclipseMaxStageKey, stage);
    Globals::userProperties().baseUserProperties.player_max_eclipse_stage = stage;
}

int EclipseManager::newStage()
{
    return SavingSystem::LoadInt(eclipseNewStageKey, firstEclipseStage);
}

void EclipseManager::setNewStage(int stage)
{
    SavingSystem::SaveInt(eclipseNewStageKey, stage);
}

std::string EclipseManager::GetPossibleChestRarity()
{
    return bestRarity;
}

std::string EclipseManager::GetPossibleRuneRarity()
{
    return bestRarity;
}

std::string EclipseManager::GetPossibleCrystalRarity()
{
    return bestRarity;
}

void EclipseManager::onCreate()
{
    BaseSingleton::onCreate();
    StateProbe::add(lifetime(), "eclipse", [] { return StateProbe::Value(GameLoop::isEclipse); });
    StateProbe::add(lifetime(), "eclipseStage", [] { return StateProbe::Value(stage()); });
    StateProbe::add(lifetime(), "eclipseWave", [] { return StateProbe::Value(wave); });
    StateProbe::add(lifetime(), "untilNextEclipse", [] {
        return StateProbe::Value(Globals::eclipseData() ? Globals::eclipseData()->UntilNextEclipse : 0);
    });
    StateProbe::add(lifetime(), "eclipseTotal", [] { return StateProbe::Value(Globals::playerLevel()); });
    // What each rune's next upgrade costs, which a finish sets anew, by the service's id.
    StateProbe::add(lifetime(), "runePrices", [] {
        if (!RunesManager::RunesLoaded() || !RunesManager::exists()) return StateProbe::Value();
        StateProbe::Value prices = StateProbe::Value::object();
        for (const RunesManager::Rune& rune : RunesManager::instance().AllRunes())
            prices[rune->uuid] = {{"Level", rune->Level()}, {"UpgradeCost", rune->UpgradeCost}};
        return prices;
    });
}

void EclipseManager::onStart()
{
    // The wait for the next eclipse runs down a second at a time; a finish answer sets it anew.
    if (Timer::Instance)
        Timer::Instance->onTick.connect(lifetime(), [](int) {
            const auto& data = Globals::eclipseData();
            if (!data || data->UntilNextEclipse <= 0) return;
            EclipseData next = *data;
            --next.UntilNextEclipse;
            Globals::setEclipseData(next);
        });
    if (GameLoop* loop = GameLoop::instance())
        loop->setProperty("eclipseCountdownTimer", QVariant::fromValue(countdownText));
}

void EclipseManager::OnEndEclipseConfirm()
{
    GameLoop* loop = GameLoop::instance();
    if (!loop || !GameLoop::isEclipse) return;
    if (awaitingFinish_)
        loop->FinishEclipse();
    else
        loop->EndEclipseRun();
}

void EclipseManager::onDestroy()
{
    // A run does not survive the scene: the next start plays the normal game, and the report of
    // time away finishes the run.
    GameLoop::isEclipse = false;
    finishing_ = false;
    BaseSingleton::onDestroy();
}

void EclipseManager::StartEclipse(int /*timeToFinish*/, int restartStage)
{
    setNewStage(restartStage);
    SavingSystem::SaveBool(showEclipseAvailableKey, true);
    GameLoop::setGameStateProperty(GameLoop::GameState::wait);
    GameLoop::isEclipse = true;
    cleared = false;
    Enemy::ClearWave();
    setStage(firstEclipseStage);
    wave = 1;
    if (ResourcePanelScript::Instance) ResourcePanelScript::Instance->updateWaveIcons();
    Globals::UpdateEncounteredEnemies(1);

    auto& session = Globals::userProperties().sessionUserProperties;
    for (double* counter :
         {&session.current_mana_received, &session.current_dust_received, &session.current_gems_received,
          &session.current_perk_points_received, &session.current_portal_monthly_card_gems_collected,
          &session.current_chests_collected, &session.current_portal_supplies_collected,
          &session.current_portal_loyalty_collected, &session.player_current_upgrades_skills,
          &session.player_current_upgrades_runes, &session.player_current_upgrades_items,
          &session.player_current_rankups_skills, &session.player_current_rankups_runes,
          &session.player_current_rankups_items, &session.player_current_rankups_worldmap,
          &session.player_current_completed_journeys, &session.player_current_completed_missions,
          &session.player_current_completed_quests})
        *counter = 0;
    for (auto* text : {&session.current_relics_received, &session.current_crystals_received,
                       &session.current_runes_received_family, &session.current_runes_received_rarity})
        *text = std::string();
    auto& other = Globals::userProperties().otherStatsProperties;
    other.enemiesKilled = other.bossesKilled = other.lootGoblinsKilled = 0;
    other.currentRunesCollected = other.currentRelicsCollected = 0;
    other.currentCrystalsCollected = 0;
    Globals::Events::OnEnterEclipse.emit(0);

    interrupted = false;
    ToggleEclipseUI();
    if (PopupScript* popups = PopupScript::instance()) popups->CloseAll();
    stop("EclipseBlur");
    start(playCameraBlur(BackgroundScript::bgRatio > tallScreenRatio ? tallBlurZoom : blurZoom),
          "EclipseBlur");
    sendEclipseEvent("start", "");
}

engine::Routine EclipseManager::playCameraBlur(double zoom)
{
    auto show = [this, zoom](double amount) {
        if (!cameraBlur) return;
        cameraBlur->setProperty("amount", amount);
        cameraBlur->setProperty("zoom", 1 + (zoom - 1) * amount);
    };
    for (double t = 0; t < blurInSeconds; t += engine::Loop::instance().deltaTime()) {
        show(eased(t / blurInSeconds));
        co_await engine::NextFrame{};
    }
    show(1);
    // Under the blur the eclipse backdrop comes up and the banner shows; closing the banner starts
    // the countdown. The spells and numbers of the fight before stay behind in the blur.
    BattleEffects::clearField(GameLoop::battlefield());
    if (GameLoop* loop = GameLoop::instance()) {
        loop->ToggleEclipseBg(1);
        loop->ShowEclipseBanner();
    }
    co_await engine::Seconds{blurHoldSeconds};
    for (double t = 0; t < blurOutSeconds; t += engine::Loop::instance().deltaTime()) {
        show(1 - eased(t / blurOutSeconds));
        co_await engine::NextFrame{};
    }
    show(0);
}

void EclipseManager::FinishEclipse(std::function<void()> onSuccess, std::function<void()> onFail)
{
    // The battle asks once per run; a second ask while the first is out would pay twice.
    if (finishing_) return;
    finishing_ = true;
    if (Instance) Instance->setAwaitingFinish(true);
    NetworkHelper::EclipseFinish(
        stage(),
        [onSuccess = std::move(onSuccess)](const EclipseRewardData& reward) {
            finishing_ = false;
            applyFinish(reward);
            if (Instance) Instance->setAwaitingFinish(false);
            GameLoop::isEclipse = false;
            if (Instance) Instance->rewards = reward;
            // The claim is up before the stage changes, so that no lesson the new stage brings
            // begins over it.
            if (PopupScript* popups = PopupScript::instance()) popups->ShowClaimEclipsePopup();
            // Main sets the stage the normal game goes on at.
            onFinishEclipse.emit(newStage());
            Globals::wave = 1;
            if (ResourcePanelScript::Instance) ResourcePanelScript::Instance->updateWaveIcons();
            if (onSuccess) onSuccess();
            // The reset skills are new: the journeys lay their bonuses on skill prices again.
            JourneyBook::applyFinishedBonuses();
            // The rating question waits for a first finished run.
            RateGameManager::EclipseFinished();
            sendEclipseEvent("end", "time_out");
        },
        [onFail = std::move(onFail)](const std::string&) {
            // Eclipse mode stays on; the end button sends the finish again.
            finishing_ = false;
            if (onFail) onFail();
        });
}

void EclipseManager::applyFinish(const EclipseRewardData& reward)
{
    Main::setPerkPoints(Main::perkPoints() + reward.perksToEachHero);
    if (auto data = Globals::eclipseData()) {
        EclipseData next = *data;
        next.UntilNextEclipse = reward.untilNextEclipse;
        next.Finished = true;
        Globals::setEclipseData(next);
    }
    if (!RunesManager::exists()) return;
    for (const EclipseRewardData::RuneUpdate& update : reward.runes)
        if (RunesManager::Rune rune =
                RunesManager::instance().GetServiceRune(update.id, update.hero, update.slot)) {
            rune->UpgradeCost = update.upgradeCost;
            rune->setLevel(update.level);
        }
}

void EclipseManager::ToggleEclipseUI()
{
    hud_ = !hud_;
    // The panels close; the popups stay, the claim among them.
    if (NavigationScript* navigation = NavigationScript::instance()) navigation->closeContent();
    Q_EMIT hudChanged();
}

void EclipseManager::setAwaitingFinish(bool waiting)
{
    if (awaitingFinish_ == waiting) return;
    awaitingFinish_ = waiting;
    Q_EMIT hudChanged();
}

void EclipseManager::sendEclipseEvent(const char* action, const char* endCondition)
{
    auto& e = Globals::userProperties().eclipseProperties;
    e.action = action;
    e.end_condition = std::string(endCondition);
    e.time_heroes_dead = std::string();
    e.time_remaining = 0;
    e.time_to_eclipse = 0;
    e.damage_dealt_merlin = 0;
    e.damage_dealt_heroes = 0;
    AnalyticsManager::SendEclipseEvent();
}

#include "moc_EclipseManager.cpp"
