#include "Main.h"
#include "RunesManager.h"

#include "PerksPanel.h"
#include "SkillsPanelScript.h"

#include "IAPManager.h"
#include "PacksPanelScript.h"
#include "Shop.h"

#include "EclipseManager.h"
#include "JourneyBook.h"
#include "MissionManager.h"

#include "Enemy.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Unit.h"
#include "WorldMapScript.h"

#include "AnalyticsManager.h"
#include "AppServices.h"
#include "AudioSource.h"
#include "ChestsManager.h"
#include "Clocks.h"
#include "ConfigParser.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "GameServices.h"
#include "Globals.h"
#include "InGameTutorial.h"
#include "InitialConsentPopup.h"
#include "LocalNotificationsService.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "OpenChestWindow.h"
#include "Options.h"
#include "PopupScript.h"
#include "ResourcePanelScript.h"
#include "SavingSystem.h"
#include "Scenes.h"
#include "ServiceClient.h"
#include "Stage.h"
#include "StateProbe.h"
#include "Timer.h"
#include "TutorialManager.h"
#include "WireNumbers.h"

#include <QtCore/QCoreApplication>

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

engine::Event<> Main::onApplicationQuit;

namespace {

// The figures a play script reads; they live as long as the process, as the shared state does.
void registerStateKeys()
{
    // Gold and mana as the wire carries them, to fifteen digits: what the service can know.
    auto asSent = [](double value) {
        return rules::parseNumberText(rules::numberText(value)).value_or(value);
    };
    StateProbe::add("gold", [asSent] { return StateProbe::Value(asSent(Globals::gold())); });
    StateProbe::add("mana", [asSent] { return StateProbe::Value(asSent(Globals::mana())); });
    StateProbe::add("dust", [] { return StateProbe::Value(Globals::dust()); });
    StateProbe::add("gems", [] { return StateProbe::Value(Globals::gem()); });
    StateProbe::add("stage", [] { return StateProbe::Value(Globals::stage()); });
    StateProbe::add("wave", [] { return StateProbe::Value(Globals::wave); });
    // Every hero of the account: those on the field as they fight, the others as their records say.
    StateProbe::add("heroes", [] {
        StateProbe::Value heroes = StateProbe::Value::array();
        for (const auto& record : Globals::heroes) {
            const std::string name = record.value("Type", std::string());
            if (const Hero* hero = Main::GetHero(name)) {
                heroes.push_back(hero->stateView());
                continue;
            }
            StateProbe::Value levels = StateProbe::Value::array();
            int charges = 0;
            const auto& skills = record.at("Skills");
            for (std::size_t k = 0; k < skills.size(); ++k) {
                levels.push_back(skills[k].at("Level"));
                // The active skill's charge flags count the casts left.
                if (k == static_cast<std::size_t>(Hero::activeSkillIndex))
                    for (const auto& slot : skills[k].at("Slots"))
                        charges += slot.get<bool>() ? 1 : 0;
            }
            heroes.push_back({{"Type", name},
                              {"Phase", record.at("Phase")},
                              {"StarLvl", record.at("StarLvl")},
                              {"Levels", std::move(levels)},
                              {"Charges", charges}});
        }
        return heroes;
    });
    StateProbe::add("purchaseBonus", [] {
        return StateProbe::Value{{"Number", Globals::bonusNumber()}, {"Ready", Globals::shopBonusReady()}};
    });
    StateProbe::add("maxStage", [] { return StateProbe::Value(Globals::maxStage()); });
    StateProbe::add("tutorialStage", [] { return StateProbe::Value(TutorialManager::tutorialStage()); });
    StateProbe::add("running", [] { return StateProbe::Value(Main::running); });
    StateProbe::add("frameRate",
                    [] { return StateProbe::Value(engine::Loop::instance().targetFrameRate()); });
    StateProbe::add("reconnecting",
                    [] { return StateProbe::Value(Main::Instance && Main::Instance->reconnect); });
    StateProbe::add("clock",
                    [] { return StateProbe::Value(Timer::Instance ? Timer::Instance->seconds : -1); });
}

// Away longer than this, the game starts again from the loading scene.
constexpr double restartAfterSeconds = 40.0;
// At this step the tutorial itself lets the battle begin.
constexpr int tutorialHoldsBattleStage = 109;
// From here on a pause sends the last state report.
constexpr int lastOpeningTutorialStage = 11;
constexpr int missionsTutorialStage = 40;
constexpr int openingBattleStage = 999;
constexpr int enemiesPerOfflineStage = 25;
// Each frame moves the overlay's smoothed frame time this share of the way to the new one.
constexpr double overlaySmoothing = 0.1;

constexpr const char* quitTimeKey = "QuitTime";
constexpr const char* applicationQuitTimeKey = "ApplicationQuitTime";
constexpr const char* startSceneLoadingKey = "StartSceneLoading";

double realtime()
{
    return engine::Loop::instance().realtimeSinceStartup();
}

double wallSeconds()
{
    return static_cast<double>(engine::Clocks::current().wallMilliseconds()) / 1000.0;
}

// Seconds since the moment saved under `key`, which is then set to now; `nothing` when none was
// saved or it cannot be read. A clock set back gives 0, never a negative time.
int secondsSinceSaved(const char* key, int nothing)
{
    const auto then = rules::parseNumberText(SavingSystem::LoadString(key, ""));
    const double now = wallSeconds();
    SavingSystem::SaveString(key, rules::numberText(now));
    if (!then || !std::isfinite(*then)) return nothing;
    const double elapsed = std::max(0.0, now - *then);
    return elapsed >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(elapsed);
}

} // namespace

// --- start-up ------------------------------------------------------------------------------

int Main::startOrder() const
{
    // The tutorial's repair, the battle loop, the chests and the badges start first.
    constexpr int afterTheManagers = 100;
    return afterTheManagers;
}

void Main::onCreate()
{
    BaseSingleton::onCreate();
    registerStateKeys();
    engine::Log::setHook([](const engine::LogEntry& entry) {
        if (entry.type == engine::LogType::Exception)
            NetworkHelper::NotifyError(entry.message, entry.stackTrace);
    });
    GameServices::app().setScreenNeverSleeps(true);
    Options::applyFrameRate();
    topUpFreeRerolls();

    setCrystals({});
    CrystalBalances crystals;
    for (std::string_view id : CrystalsIds) {
        std::array<double, rarityCount> balances{};
        balances.fill(InitialCrystalValue);
        crystals.emplace(std::string(id), balances);
    }
    crystals_ = std::move(crystals);

    // A start after a crash finds the tables of the last run still read, so they are emptied first.
    ConfigParser::Restart();
    ConfigParser::LoadTables();
    HeroesSelectionScript::LoadSlotPrices();

    engine::Loop::instance().applicationPaused.connect(lifetime(), [this](bool paused) { OnPause(paused); });
    engine::Loop::instance().applicationQuitting.connect(lifetime(), [] {
        // Closing the window leaves the game as going to the background would, then quits.
        if (Instance) Instance->goToBackground();
        // The run's play time is kept.
        AnalyticsManager::SetTotalTimeInGame();
        QuitSteps();
    });
    engine::Loop::instance().backPressed.connect(lifetime(), [this] { OnBack(); });
    // The developer keys hand out gold and stages, so only a preview build hears them; only a
    // preview build counts its frames on the screen.
    const bool preview = GameServices::app().previewBuild();
    if (preview)
        engine::Loop::instance().keyPressed.connect(lifetime(), [](int key) { OnDeveloperKey(key); });
    if (frameCounter) frameCounter->setVisible(preview);
}

void Main::OnDeveloperKey(int key)
{
    if (key == Qt::Key_G) {
        Globals::setGold(Globals::gold() * 2);
        Globals::setMana(Globals::mana() * 2);
    } else if (key == Qt::Key_S) {
        if (GameLoop::isEclipse)
            EclipseManager::setStage(EclipseManager::stage() + 1);
        else
            Globals::setStage(Globals::stage() + 1);
        Shop::UpdateShopValues();
    } else if (key == Qt::Key_H) {
        ShowAllHeroes();
    } else if (key == Qt::Key_E) {
        ShowAllEnemies();
    }
}

void Main::ShowAllHeroes()
{
    Globals::showAllHeroes = !Globals::showAllHeroes;
}

void Main::ShowAllEnemies()
{
    Globals::showAllEnemies = !Globals::showAllEnemies;
}

void Main::onStart()
{
    auto& session = Globals::userProperties().sessionUserProperties;
    session.loading_time = static_cast<float>(realtime() - SavingSystem::LoadFloat(startSceneLoadingKey, 0));

    const int tutorialStage = TutorialManager::tutorialStage();
    if (tutorialStage == 0) Globals::setStage(openingBattleStage);
    // A returning player who never accepted the terms is asked first; the opening battle asks a new
    // one itself.
    if (tutorialStage != 0 && !InitialConsentPopup::accepted() && popupScript)
        popupScript->ShowInitialConsentPopup();

    resourcePanel->initResources();
    resourcePanel->updateWaveIcons();

    startMusic();

    makeParty(tutorialStage);
    HeroesSelectionScript::DrawPortraitsAhead();
    SkillsPanelScript::DrawIconsAhead();
    WorldMapScript::DrawSceneryAhead();
    Globals::UpdateEncounteredEnemies(1);

    auto& base = Globals::userProperties().baseUserProperties;
    if (GameServices::hasService()) base.player_id = GameServices::service().userId();
    AnalyticsManager::Init();
    Options::applyFrameRate();

    // The gold of chests a scene starting over left uncounted is the account's from now on.
    OpenChestWindow::PayKeptGold();
    greetPlayer(tutorialStage);

    if (Timer::Instance)
        Timer::Instance->onTick.connect(lifetime(), [this](int s) { OnTick(s); });
    else
        // The game scene started without the loading scene's clock (the gallery opens it alone).
        every(
            1.0, [this] { OnTick(0); }, "ConnectionCheck");
    // The store's offers are built once the store is ready; a new shop record rebuilds them from
    // the packs tab's own refresh, as the store here is always there. The eclipse's end sets the
    // stage the normal game goes on at.
    IAPManager::onInitialized.connect(lifetime(), &Main::OnIAPInitialized);
    EclipseManager::onFinishEclipse.connect(lifetime(), &Main::OnFinishEclipse);
    start(PingTimer(), "PingTimer");

    // The bonuses of the journeys the account has finished, on the heroes just made.
    JourneyBook::applyFinishedBonuses();
    PerksPanel::LoadAccountPerks();
    PerksPanel::DrawPicturesAhead();
    startRunes();
    Globals::UpdateEnemyDropLoot();
    if (tutorialStage >= missionsTutorialStage) MissionManager::start();
    // Elapsed seconds since the last start or pause; -1 when nothing was saved.
    session.time_since_last_session = secondsSinceSaved(applicationQuitTimeKey, -1);
    Globals::Events::OnManaChange.emit(-1);
    ChestsManager::Init();
    LocalNotificationsService::Init();
    session.total_skill_upgrades_in_session = 0;
    session.enemies_killed_offline = 0;
}

void Main::startMusic()
{
    Options::onChangeMusicVolume.connect(lifetime(), [this](float volume) { OnChangeMusicVolume(volume); });
    OnChangeMusicVolume(Options::musicVolume());
    if (audioSource) audioSource->play();
    StateProbe::add(lifetime(), "music", [this] {
        if (!audioSource) return StateProbe::Value();
        // In percent, as the options' slider shows it.
        return StateProbe::Value{{"playing", audioSource->playing()},
                                 {"plays", audioSource->plays()},
                                 {"volume", std::lround(audioSource->volume() * 100)}};
    });
}

void Main::greetPlayer(int tutorialStage)
{
    auto& base = Globals::userProperties().baseUserProperties;
    if (Globals::newPlayer) {
        ReadyToStart();
        base.device_type = GameServices::app().deviceName() + " " + GameServices::app().deviceModel();
        base.client_version = GameServices::app().applicationVersion();
        base.platform_name = "Android";
        return;
    }
    // A returning player past the first eclipse sees what was earned while away, or the run that
    // quitting cut short, which the report's collect button finishes; the button lets the game go
    // on. A start that earned nothing (a few minutes away) goes straight on.
    const auto& eclipse = Globals::eclipseData();
    const OfflineBonusesData& away = Globals::offlineBonuses;
    const bool earned = away.progress.stages > 0 || !away.loot.empty() ||
                        rules::parseNumberText(away.progress.gold).value_or(0) > 0;
    if (tutorialStage != 0 && eclipse && eclipse->Total != 0 && (earned || !eclipse->Finished) &&
        popupScript && PopupScript::present(popupScript->welcomeBackScreen(), "WelcomeBackScreen"))
        popupScript->ShowWelcomeBackScreenPopup();
    else
        ReadyToStart();
    Globals::userProperties().sessionUserProperties.enemies_killed_offline =
        Globals::offlineBonuses.progress.stages * enemiesPerOfflineStage;
    AnalyticsManager::SendSessionEvent();
}

void Main::startRunes()
{
    RunesManager::reset();
    RunesManager::instance().InitInventory(NetworkHelper::accountExtras.runes);
    StateProbe::add(lifetime(), "runeBook", [] { return RunesManager::instance().stateView(); });
    StateProbe::add(lifetime(), "runes",
                    [] { return StateProbe::Value(RunesManager::instance().stateView().size()); });
    // The multiplier each hero on the field deals wounded enemies through its worn runes.
    StateProbe::add(lifetime(), "aresDamage", [] {
        StateProbe::Value heroes = StateProbe::Value::object();
        for (const auto& unit : Unit::playerHeroes)
            if (auto* hero = qobject_cast<Hero*>(unit.data()); hero && hero->node())
                if (auto found = hero->condMods.find(RunesManager::aresKey); found != hero->condMods.end())
                    heroes[hero->node()->objectName().toStdString()] = found->second.toDouble();
        return heroes;
    });
    NetworkHelper::onRuneMerged = [](const std::shared_ptr<OfflineBonusesData::Rune>& rune) {
        if (rune && RunesManager::exists()) RunesManager::instance().AddRune(*rune);
    };
}

void Main::makeParty(int tutorialStage)
{
    if (tutorialStage == 0) {
        InGameTutorial::MakeOpeningParty();
        InGameTutorial::CreateEnemies();
        return;
    }
    // A record that gives no hero is dropped until the next account download: a roster slot
    // without its hero would stop every check that walks the party, the rank-up badge's first.
    std::vector<nlohmann::ordered_json> made;
    for (const auto& record : Globals::heroes) {
        Hero* hero = nullptr;
        try {
            hero = Hero::ParseHero(record, GameLoop::battlefield());
        } catch (const std::exception& error) {
            engine::Log::error(fmt::format("A hero record gives no hero: {}", error.what()));
        }
        if (!hero) continue;
        Main::playerHeroes.emplace_back(hero);
        made.push_back(record);
    }
    Globals::heroes = std::move(made);
}

Hero* Main::MakeHero(const std::string& type, int phase, int starLvl, const std::vector<int>& skillLevels)
{
    return Hero::MakeHero(type, phase, starLvl, skillLevels, GameLoop::battlefield());
}

Hero* Main::MakeHero(int type, int phase, int starLvl, const std::vector<int>& skillLevels)
{
    return Hero::MakeHero(type, phase, starLvl, skillLevels, GameLoop::battlefield());
}

std::vector<Hero*> Main::GetAllHeroes()
{
    std::vector<Hero*> heroes;
    for (const auto& unit : Main::playerHeroes)
        if (auto* hero = qobject_cast<Hero*>(unit.data())) heroes.push_back(hero);
    describeParty(heroes);
    return heroes;
}

void Main::describeParty(const std::vector<Hero*>& heroes)
{
    std::string active;
    std::string slots;
    for (const Hero* hero : heroes) {
        const QString name = hero->node() ? hero->node()->objectName() : QString();
        active += fmt::format("{}{}_{},", name.toStdString(), hero->phase, hero->starLvl);
        slots += fmt::format("{},", hero->skillSlotsNumber);
    }
    auto& base = Globals::userProperties().baseUserProperties;
    base.player_active_heroes = std::move(active);
    base.player_slots_skills = std::move(slots);
}

void Main::OnChangeMusicVolume(float volume)
{
    if (audioSource) audioSource->setVolume(volume);
}

void Main::onUpdate()
{
    // Smoothed over some ten frames, so the figure can be read.
    deltaTime += (engine::Loop::instance().unscaledDeltaTime() - deltaTime) * overlaySmoothing;
    if (frameCounter && frameCounter->isVisible())
        frameCounter->setProperty("content", overlayText(onGuiText, deltaTime));
}

QString Main::overlayText(const std::string& guiText, double deltaTime)
{
    if (!guiText.empty()) return QString::fromStdString(guiText);
    return QString::number(deltaTime > 0 ? std::lround(1.0 / deltaTime) : 0);
}

void Main::onDestroy()
{
    BaseSingleton::onDestroy();
    // The report hook stays: a restart's loading scene runs without a scene root, and its faults
    // are reported too. The next scene root installs it again.
}

void Main::ReadyToStart()
{
    onReadyToStart.emit();
    if (TutorialManager::tutorialStage() != tutorialHoldsBattleStage)
        GameLoop::setGameStateProperty(GameLoop::GameState::fight);
    running = true;
}

void Main::OnIAPInitialized()
{
    if (PacksPanelScript* packs = PacksPanelScript::instance()) {
        packs->createMonthlyCard();
        packs->createBundle();
        packs->createPacks();
    }
}

void Main::OnFinishEclipse(int newStage)
{
    Globals::setStage(newStage);
}

// --- pause, quit and restart ---------------------------------------------------------------

void Main::OnPause(bool paused)
{
    if (paused)
        goToBackground();
    else
        comeBack();
}

void Main::goToBackground()
{
    running = false;
    // The music is silent while the game is away and takes up again when it comes back.
    if (audioSource) audioSource->pause();
    onPause.emit();
    SavingSystem::SaveFloat(quitTimeKey, static_cast<float>(realtime()));
    if (TutorialManager::tutorialStage() > lastOpeningTutorialStage) NetworkHelper::LastPing();
    Globals::userProperties().sessionUserProperties.session_length =
        secondsSinceSaved(applicationQuitTimeKey, 0);
    // A game in the background may be ended without a word: the statistics are kept now.
    Globals::saveUserProperties();
}

void Main::comeBack()
{
    running = true;
    // The clock counts device sleep, so time asleep counts as time away.
    if (realtime() - SavingSystem::LoadFloat(quitTimeKey, 0) > restartAfterSeconds) {
        // The last report may still wait for a journey's start or claim to be answered: started
        // again first, the game would drop it, and the play it tells with it. Till then the game
        // plays on as it was, with its music.
        stop("RestartWhenDelivered");
        if (!NetworkClient::instance().heldOnTheWayOut()) {
            Restart();
            return;
        }
        start(RestartWhenDelivered(), "RestartWhenDelivered");
    } else {
        // Back in the game, what the way out held goes as any request does; but not ahead of a
        // start again or a quit that still waits for it (the game gone away once more meanwhile,
        // or Leave pressed before it went).
        NetworkClient::instance().backInTheGame();
        if (!NetworkHelper::available() || !NetworkHelper::connected()) TryToFixConnection();
    }
    if (audioSource) audioSource->resume();
}

engine::Routine Main::RestartWhenDelivered()
{
    auto deliveredOrLate = NetworkClient::instance().heldLeftOrLate();
    co_await engine::Until{deliveredOrLate};
    Restart();
}

void Main::QuitSteps()
{
    // The tables stay read: screens torn down with the old scene may still show a card, and the
    // next start reads them afresh.
    NetworkHelper::Disconnect();
    Globals::saveUserProperties();
    ForgetSceneState();
    onApplicationQuit.emit();
}

void Main::ForgetSceneState()
{
    DeleteAllEnemies();
    DeleteAllHeroes();
    // The roster is read again from the next account download, with the first slot selected.
    HeroesSelectionScript::ResetOnRestart();
    // Every start adds journey, perk and ad bonuses again, so none may outlive the scene.
    Globals::Modifiers::resetAll();
    running = false;
    // A welcome-back report cut short by the restart holds no later fight back; the next one that
    // shows holds it again.
    GameLoop::holdFight = false;
    GameLoop::setGameStateProperty(GameLoop::GameState::wait);
}

void Main::DeleteAllEnemies()
{
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->node()) engine::Loop::instance().destroyLater(enemy->node());
    Enemy::enemies.clear();
}

void Main::DeleteAllHeroes()
{
    for (const auto& hero : Unit::playerHeroes)
        if (hero && hero->node()) engine::Loop::instance().destroyLater(hero->node());
    Unit::playerHeroes.clear();
    describeParty({});
    Globals::heroesByType.clear();
    HeroesSelectionScript::heroSelectionSlots = {0, -1, -1, -1, -1, -1};
}

void Main::Restart()
{
    // Out of the caller's routine or handler: the quit steps destroy the scene root itself.
    engine::Loop::instance().post([] {
        QuitSteps();
        engine::Scenes::instance().load(GameScenes::loading);
    });
}

void Main::QuitApplication()
{
    QCoreApplication::quit();
}

void Main::OnBack()
{
    if (popupScript) popupScript->ShowExitPopup();
}

std::vector<QPointer<Unit>> Main::playerHeroes;
std::vector<QPointer<Enemy>> Main::enemies;

#include "moc_Main.cpp"

Hero* Main::GetHero(const std::string& name)
{
    const QString wanted = QString::fromStdString(name);
    for (const auto& unit : Main::playerHeroes)
        if (unit && unit->node() && unit->node()->objectName() == wanted)
            return qobject_cast<Hero*>(unit.data());
    return nullptr;
}
