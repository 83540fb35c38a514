#include "GameLoop.h"

#include "Animator.h"
#include "Loop.h"
#include "Pause.h"
#include "Random.h"

#include "Enemy.h"
#include "Globals.h"
#include "InGameTutorial.h"
#include "Stage.h"
#include "TutorialManager.h"

#include <algorithm>
#include <set>

namespace {

constexpr double respawnAfterStage = 1;
constexpr int openingTutorialStage = 0;
constexpr int firstSilentTutorialStage = 11;
constexpr int lastSilentTutorialStage = 22;
constexpr const char* walkingParameter = "walking";
constexpr const char* attackParameter = "attack";

void setWalking(Enemy& enemy, bool walking)
{
    if (enemy.animator && enemy.animator->hasParameter(walkingParameter))
        enemy.animator->setBool(walkingParameter, walking);
}

} // namespace

GameLoop::GameLoop(QObject* parent) : Behaviour(parent)
{
    current = this;
}

QQuickItem* GameLoop::battlefield()
{
    return current ? current->field : nullptr;
}

GameLoop::~GameLoop() = default;

void GameLoop::setGameStateProperty(GameState state)
{
    if (state == GameState::pause)
        pauseGame(true);
    else if (gameState == GameState::pause)
        pauseGame(false);
    gameState = state;
    StateChanged.emit();
}

void GameLoop::pauseGame(bool pause)
{
    engine::Pause::set(pause);
}

void GameLoop::onStart()
{
    waveRespawn = respawnAfterStage;
    challengeBoss = true;
    enemyPositions.fill({0, 0});
    enemiesVisible = false;
    enemiesInPosition = false;
    bossWave = false;
    isEclipse = false;
    bossDefeated = false;
    // A goblin promised before a restart would never come and would hold every later wave back.
    spawnGoblin = false;
}

void GameLoop::onUpdate()
{
    if (InGameTutorial::initialTutorial) return;
    switch (gameState) {
    case GameState::wait:
    case GameState::pause:
        return;
    case GameState::fight:
        fightWave();
        break;
    case GameState::createWave:
        createWave();
        break;
    }
    // TODO(feature): tap damage: the tap hint of the first stages.
}

void GameLoop::fightWave()
{
    // TODO(feature): boss and loot-goblin waves: the timer step.
    std::erase_if(Enemy::enemies, [](const QPointer<Enemy>& e) { return e.isNull(); });
    if (!Enemy::enemies.empty()) {
        if (!enemiesInPosition) moveEnemiesInPosition();
        return;
    }
    if (waveRespawn > 0) {
        waveRespawn -= engine::Loop::instance().deltaTime();
        return;
    }
    gameState = GameState::createWave;
}

void GameLoop::moveEnemiesInPosition()
{
    const auto& enemies = Enemy::enemies;
    const bool goblin = enemies.front() && enemies.front()->type == Enemy::lootGoblinKind;
    const double step = (goblin ? goblinWalkSpeed : walkSpeed) * engine::Loop::instance().deltaTime();
    enemiesInPosition = true;
    // A snapshot: a fall in the middle of the walk edits the list.
    const auto walking = enemies;
    for (const auto& enemy : walking) {
        if (!enemy || !enemy->active) continue;
        QPointF here = enemy->worldPosition();
        const QPointF d = enemy->pos - here;
        const double distance = std::hypot(d.x(), d.y());
        here = distance <= step ? enemy->pos : here + d * (step / distance);
        enemy->placeAt(here);
        if (here.x() <= visibleFromX && !enemiesVisible) {
            enemiesVisible = true;
            Unit::toggleAttack(Unit::playerHeroes, true);
        }
        if (here.x() > enemy->pos.x()) {
            enemiesInPosition = false;
            setWalking(*enemy, true);
            continue;
        }
        setWalking(*enemy, false);
        if (goblin)
            enemy->animator->play("Idle");
        else if (!Unit::allHeroesDown() && enemy->animator)
            enemy->animator->setBool(attackParameter, true);
    }
}

void GameLoop::UpdateEnemyPositions(int numberEnemies, bool withBoss)
{
    if (withBoss) {
        enemyPositions[0] = {11.54, -4.73};
        enemyPositions[1] = {11.54, -14.69};
        enemyPositions[2] = {4.85, -8.96};
    } else if (numberEnemies == 2) {
        enemyPositions[0] = {9, -9.21};
        enemyPositions[1] = {9, 2.11};
    } else if (numberEnemies == 3) {
        enemyPositions[0] = {11.36, 6.77};
        enemyPositions[1] = {11.36, -12.75};
        enemyPositions[2] = {8.08, -2.68};
    } else if (numberEnemies == 4) {
        enemyPositions = {QPointF{11.91, 0.1}, QPointF{5.73, 7.19}, QPointF{12.09, -9.25},
                          QPointF{5.73, -14.61}};
    }
}

void GameLoop::createWave()
{
    // TODO(feature): eclipse battle mode and boss and loot-goblin waves come first here.
    const int tutorialStage = TutorialManager::tutorialStage();
    if (tutorialStage == openingTutorialStage) return; // TODO(feature): tutorial: the opening wave.
    if (tutorialStage >= firstSilentTutorialStage && tutorialStage <= lastSilentTutorialStage) return;
    // TODO(feature): the stage table arrives with Config.Init on the account download, which waits
    // for the journeys table; until then no wave is made.
    if (!Stage::loaded()) return;
    const Stage& row = Stage::at(Globals::stage());
    // TODO(feature): popup host: the stage banner on wave 1.
    waveMaxValue = 0;
    const bool withBoss = bossWave && challengeBoss;
    UpdateEnemyPositions(row.enemyCount, withBoss);
    const std::string bossType; // TODO(feature): boss waves: the settled boss type.
    makeWaveEnemy(GetEnemyType(row.main, bossType), enemyPositions[0]);
    makeWaveEnemy(GetEnemyType(row.support1, bossType), enemyPositions[1]);
    if (row.enemyCount > 2) makeWaveEnemy(GetEnemyType(row.support2, bossType), enemyPositions[2]);
    const std::array<const std::string*, 3> kinds{&row.main, &row.support1, &row.support2};
    for (int place = 3; place < std::min(row.enemyCount, static_cast<int>(enemyPositions.size())); ++place)
        makeWaveEnemy(GetEnemyType(*kinds[engine::Random::game().range(0, 3)], bossType),
                      enemyPositions[place]);
    gameState = GameState::fight;
}

void GameLoop::makeWaveEnemy(const std::string& type, QPointF place)
{
    Enemy* enemy = Enemy::MakeEnemy(type, {place.x() + walkInOffset, place.y()}, field);
    enemy->pos = place;
    Enemy::enemies.emplace_back(enemy);
    waveMaxValue += enemy->MaxHealth();
}

std::string GameLoop::GetEnemyType(const std::string& want, const std::string& withoutType) const
{
    if (want == Stage::randomEnemy) return randomEncountered(withoutType);
    if (withoutType.empty() || withoutType == "0" || withoutType != want) return want;
    const Stage& row = Stage::at(Globals::stage());
    const std::string& substitute = withoutType == row.main       ? row.support1
                                    : withoutType == row.support1 ? row.support2
                                                                  : row.main;
    // A substitute may itself be a random place; it is settled like one, never made as is.
    return substitute == Stage::randomEnemy ? randomEncountered(withoutType) : substitute;
}

std::string GameLoop::randomEncountered(const std::string& withoutType) const
{
    // TODO(feature): shared game state: Globals.encounteredEnemies; until then the stages so far.
    std::vector<std::string> seen;
    for (int s = 1; s <= std::max(1, Globals::stage()); ++s) {
        const Stage& row = Stage::at(s);
        for (const auto* name : {&row.main, &row.support1, &row.support2})
            if (*name != Stage::randomEnemy && std::find(seen.begin(), seen.end(), *name) == seen.end())
                seen.push_back(*name);
    }
    auto& random = engine::Random::game();
    for (std::size_t i = seen.size(); i > 1; --i)
        std::swap(seen[i - 1], seen[static_cast<std::size_t>(random.range(0, static_cast<int>(i)))]);
    for (const auto& name : seen)
        if (name != withoutType) return name;
    return seen[static_cast<std::size_t>(random.range(0, static_cast<int>(seen.size())))];
}
