// The loop's eclipse run: its banner, its countdown and its waves, drawn from the eclipse table, and
// the finish that the service takes before the field is ordinary again.

#include "GameLoop.h"

#include "Random.h"

#include "BackgroundScript.h"
#include "BattleEffects.h"
#include "ConfigParser.h"
#include "Durations.h"
#include "EclipseManager.h"
#include "Enemy.h"
#include "Globals.h"
#include "Hero.h"
#include "Main.h"
#include "Numbers.h"
#include "PopupScript.h"
#include "Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int lastEclipseStage = 50;
constexpr const char* countdownName = "EclipseCountdown";
// The two backdrops of the eclipse.
constexpr std::array<int, 2> eclipseBackdrops{10, 11};

} // namespace

double GameLoop::eclipseValue(const std::string& name)
{
    const std::string key = fmt::format("eclipse_gameplay_stage{}_{}", EclipseManager::stage(), name);
    const rules::Row* row = ConfigParser::eclipseValues.find(key);
    if (!row || row->size() < 2) throw ConfigError(fmt::format("config/eclipse has no row \"{}\"", key));
    auto value = rules::parseDouble((*row)[1]);
    if (!value) throw ConfigError(fmt::format("config/eclipse: \"{}\" is no number", key));
    return *value;
}

int GameLoop::eclipseDuration()
{
    const rules::Row* row = ConfigParser::eclipseValues.find("eclipse_duration");
    return row && row->size() > 1 ? rules::parseInt((*row)[1]).value_or(0) : 0;
}

void GameLoop::ShowEclipseBanner()
{
    toggleChallengeBossBtn(0);
    showBossTimer(false);
    PopupScript* popups = PopupScript::instance();
    if (QQuickItem* banner = popups ? popups->bossBanner() : nullptr) {
        banner->setProperty("title", QStringLiteral("battle.eclipse"));
        banner->setProperty("mods", QStringList());
    }
    // The clock at the top shows the run's whole time until it starts counting.
    if (eclipseCountdownTimer)
        eclipseCountdownTimer->setProperty(
            "text", QString::fromStdString(rules::Util::wholeSeconds(eclipseDuration())));
    bossBanner(0);
}

void GameLoop::StartEclipse()
{
    // A goblin promised before the run would hold every eclipse wave back.
    spawnGoblin = false;
    eclipseCountdown = std::exchange(eclipseEndAsked, false) ? 0 : eclipseDuration();
    stop(std::string(countdownName));
    if (eclipseCountdown <= 0) {
        FinishEclipse();
        return;
    }
    EclipseCountdown();
    if (isEclipse)
        every(
            1.0, [this] { EclipseCountdown(); }, countdownName);
    setGameStateProperty(GameState::fight);
}

void GameLoop::EndEclipseRun()
{
    eclipseCountdown = 0;
    // Before the banner has closed no countdown runs yet, and its start would count the whole run.
    if (!running(std::string(countdownName))) eclipseEndAsked = true;
}

void GameLoop::EclipseCountdown()
{
    if (eclipseCountdown <= 0) {
        FinishEclipse();
        return;
    }
    if (eclipseCountdownTimer)
        eclipseCountdownTimer->setProperty(
            "text", QString::fromStdString(rules::Util::wholeSeconds(eclipseCountdown)));
    --eclipseCountdown;
}

void GameLoop::createEclipseWave()
{
    if (EclipseManager::stage() == lastEclipseStage + 1) {
        EclipseManager::setStage(lastEclipseStage);
        EclipseManager::cleared = true;
        FinishEclipse();
        return;
    }
    if (EclipseManager::wave == 1) stageBanner(EclipseManager::stage());
    const int key = std::max(1, Globals::stage() + static_cast<int>(eclipseValue("base_stage")));
    const Stage& row = Stage::at(key);
    UpdateEnemyPositions(row.enemyCount, false);
    waveMaxValue = 0;
    waveFigures_.clear();
    auto make = [this](const std::string& type, QPointF place) {
        addWaveEnemy(Enemy::MakeEclipseEnemy(type, {place.x() + walkInOffset, place.y()}, field), place);
    };
    make(row.main, enemyPositions[0]);
    make(row.support1, enemyPositions[1]);
    if (row.enemyCount > 2) make(row.support2, enemyPositions[2]);
    const std::array<const std::string*, 3> kinds{&row.main, &row.support1, &row.support2};
    for (int place = 3; place < std::min(row.enemyCount, static_cast<int>(enemyPositions.size())); ++place)
        make(*kinds[engine::Random::game().range(0, 3)], enemyPositions[place]);
    gameState = GameState::fight;
}

void GameLoop::resetBossFlags()
{
    // Whatever a boss left behind before or during the run must not hold the next one back.
    stop(std::string(countdownName));
    challengeBoss = true;
    bossWave = false;
    bossDefeated = false;
    bossType.clear();
    mods.clear();
    rand = 0;
    toggleChallengeBossBtn(0);
    showBossTimer(false);
}

void GameLoop::settleNormalStage()
{
    resetBossFlags();
    // The stage the run hands back has its own loot; a boss flag of the old one would hold it back.
    Globals::UpdateEnemyDropLoot();
}

void GameLoop::FinishEclipse()
{
    eclipseEndAsked = false;
    setGameStateProperty(GameState::wait);
    resetBossFlags();
    // The service takes the run first; until it answers the field waits in eclipse mode.
    // The answer may come after a start again has done away with this loop: the next start's
    // download then holds the finished run, and the new scene starts from it.
    EclipseManager::FinishEclipse(
        [self = QPointer(this)] {
            if (!self) return;
            Main::setGold(0);
            Enemy::ClearWave();
            // Nothing of the run floats on over the ordinary field.
            BattleEffects::clearField(self->field);
            self->ToggleEclipseBg(0);
            if (EclipseManager::Instance) EclipseManager::Instance->ToggleEclipseUI();
            for (Hero* hero : Main::GetAllHeroes())
                hero->ResetSkills();
            Globals::chests.clear();
            self->settleNormalStage();
            onEclipseFinished.emit();
        },
        {});
}

void GameLoop::ToggleEclipseBg(int show)
{
    BackgroundScript* backdrop = BackgroundScript::Instance;
    if (!backdrop) return;
    if (show == 1)
        backdrop->SwitchBackground(
            eclipseBackdrops[static_cast<std::size_t>(engine::Random::cosmetic().range(0, 2))]);
    else {
        // The normal stage may have changed meanwhile: its own backdrop comes back.
        backdrop->SwitchBackground(backdrop->oldBg);
        backdrop->oldIndex = -1;
        backdrop->UpdateBackgroundImage(Globals::stage());
    }
}
