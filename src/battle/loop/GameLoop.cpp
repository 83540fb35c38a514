#include "GameLoop.h"

#include "Animator.h"
#include "Localizer.h"
#include "Loop.h"
#include "Pause.h"
#include "Random.h"
#include "Rig.h"
#include "RigArt.h"
#include "RigPart.h"

#include "BackgroundScript.h"
#include "BattleEffects.h"
#include "Config.h"
#include "DropResourceManager.h"
#include "Enemy.h"
#include "EnemyReuse.h"
#include "FloatingNumber.h"
#include "Globals.h"
#include "Hero.h"
#include "InGameTutorial.h"
#include "NavigationScript.h"
#include "PopupScript.h"
#include "PrefabReferences.h"
#include "Stage.h"
#include "StateProbe.h"
#include "TutorialManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace {

constexpr double respawnAfterStage = 1;
constexpr int openingTutorialStage = 0;
// The opening wave's places, in world units, and the skeleton's smaller build.
constexpr QPointF openingSkeletonPlace{6.16, 8};
constexpr QPointF openingMagePlace{10.65, -13.08};
constexpr QPointF openingMordredPlace{11, -1.5};
constexpr double openingSkeletonScale = 0.8;
constexpr int firstSilentTutorialStage = 11;
constexpr int lastSilentTutorialStage = 22;
constexpr const char* walkingParameter = "walking";
constexpr const char* attackParameter = "attack";
// The tap hint teaches the first stages, up to the ninth.
constexpr int tapHintStages = 10;
// The stages, from the one played, whose waves have their figures built at the battle's start: the
// first minutes of a fast fight.
constexpr int stagesAhead = 10;
// A wave of a stage comes in while the last one's figures still fall, and spares are built for the
// one after it: so many figures of a kind are about for each that one wave shows.
constexpr std::size_t figuresPerShown = 3;
// The loot sprites and numbers that a busy fight shows at once, more or less, made at its start.
constexpr std::size_t lootSpritesAhead = 40;
constexpr std::size_t floatingNumbersAhead = 20;
// Where an ordinary wave's places after the three named ones take their kind from.
constexpr int namedPlaces = 3;

// How many figures of each template the waves of the stages from `first` on keep about at most.
// Places of a random kind and the bosses are left to the spares that each wave has built.
std::map<std::string, std::size_t> figuresAhead(int first, int count)
{
    std::map<std::string, std::size_t> most;
    if (!Config::prefabRefs || !Stage::loaded()) return most;
    for (int stage = std::max(first, 1); stage < first + count; ++stage) {
        const Stage& row = Stage::at(stage);
        const std::array<const std::string*, 3> kinds{&row.main, &row.support1, &row.support2};
        // Places 0 and 1 are always filled, the third only in a wave of more; any after it is one
        // of the three drawn anew each time, which could be any of them.
        const int named = row.enemyCount > 2 ? namedPlaces : 2;
        const auto drawn = static_cast<std::size_t>(std::max(0, row.enemyCount - namedPlaces));
        std::map<std::string, std::size_t> wave;
        for (int place = 0; place < named; ++place) {
            const std::string& kind = *kinds[static_cast<std::size_t>(place)];
            if (kind == Stage::randomEnemy) continue;
            if (auto figure = Config::prefabRefs->getEnemyPrefab(kind)) ++wave[figure->name()];
        }
        std::map<std::string, bool> drawable;
        for (const std::string* kind : kinds)
            if (*kind != Stage::randomEnemy)
                if (auto figure = Config::prefabRefs->getEnemyPrefab(*kind)) drawable[figure->name()] = true;
        for (const auto& [name, _] : drawable)
            if (const std::size_t shown = wave[name] + drawn; shown > 0)
                most[name] = std::max(most[name], shown * figuresPerShown);
    }
    return most;
}

void setWalking(Enemy& enemy, bool walking)
{
    if (enemy.animator && enemy.animator->hasParameter(walkingParameter))
        enemy.animator->setBool(walkingParameter, walking);
}

} // namespace

GameLoop::GameLoop(QObject* parent) : Behaviour(parent)
{
    claimInstance();
}

bool GameLoop::panelOverField()
{
    const NavigationScript* navigation = NavigationScript::instance();
    return navigation && navigation->contentOpen();
}

bool GameLoop::fieldCovered()
{
    const PopupScript* popups = PopupScript::instance();
    return panelOverField() || (popups && popups->somePopupActive());
}

QQuickItem* GameLoop::battlefield()
{
    const GameLoop* loop = instance();
    return loop ? loop->field : nullptr;
}

GameLoop::~GameLoop() = default;

void GameLoop::setGameStateProperty(GameState state)
{
    if (state == GameState::fight && holdFight) state = GameState::wait;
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

void GameLoop::onCreate()
{
    StateProbe::add(lifetime(), "battle", [] {
        static constexpr std::array<const char*, 4> names{"wait", "pause", "createWave", "fight"};
        return StateProbe::Value(std::string(names.at(static_cast<std::size_t>(gameState))));
    });
    StateProbe::add(lifetime(), "enemies",
                    [] { return StateProbe::Value(static_cast<int>(Enemy::enemies.size())); });
    StateProbe::add(lifetime(), "fieldEffects",
                    [] { return StateProbe::Value(BattleEffects::shownOn(battlefield())); });
    StateProbe::add(lifetime(), "fieldEffectsAge",
                    [] { return StateProbe::Value(BattleEffects::oldestOn(battlefield())); });
    StateProbe::add(lifetime(), "bossWave", [] { return StateProbe::Value(bossWave); });
    StateProbe::add(lifetime(), "challengeBoss", [] { return StateProbe::Value(challengeBoss); });
    StateProbe::add(lifetime(), "bossStage", [] { return StateProbe::Value(bossStage); });
    StateProbe::add(lifetime(), "goblin", [] {
        return StateProbe::Value(!Enemy::enemies.empty() && Enemy::enemies.front() &&
                                 Enemy::enemies.front()->type == Enemy::lootGoblinKind);
    });
    StateProbe::add(lifetime(), "heroesStanding", [] {
        int standing = 0;
        for (std::size_t i = 1; i < Unit::playerHeroes.size(); ++i)
            if (Unit::playerHeroes[i] && Unit::playerHeroes[i]->active) ++standing;
        return StateProbe::Value(standing);
    });
    // The drops a boss stage holds back until its boss falls.
    StateProbe::add(lifetime(), "heldDrops",
                    [] { return StateProbe::Value(static_cast<int>(Globals::delayedDrops.size())); });
    // Heroes on their way out or in through a swap, or not shown: none once every swap has ended.
    StateProbe::add(lifetime(), "heroesAway", [] {
        int away = 0;
        for (const auto& unit : Unit::playerHeroes) {
            auto* hero = qobject_cast<Hero*>(unit.data());
            auto* rig = hero ? qobject_cast<engine::Rig*>(hero->node()) : nullptr;
            if (hero && (hero->isSwapping() || (rig && rig->partCount() > 0 && !rig->partAt(0)->isVisible())))
                ++away;
        }
        return StateProbe::Value(away);
    });
    StateProbe::add(lifetime(), "goblinsKilled", [] {
        return StateProbe::Value(Globals::userProperties().otherStatsProperties.totalLootGoblinsKilled);
    });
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
    start(readFightersAhead(), "ReadFightersAhead");
}

engine::Routine GameLoop::readFightersAhead()
{
    // A kind of fighter's art is read when the first of its kind comes on, which holds that frame
    // up by a few milliseconds; read one a frame from the start instead, the fight's frames never wait.
    const QStringList files = engine::RigArt::unread(QString::fromLatin1(fighterArtFolder));
    for (const QString& file : files) {
        co_await engine::NextFrame{};
        engine::RigArt::load(file);
    }
    // Building the first enemy of a kind also compiles its template, its animations and its
    // effects: a figure of each kind met so far is built ahead, one a frame, and rests for it.
    std::vector<std::string> built;
    const std::vector<std::string> kinds = Globals::encounteredEnemies;
    for (const std::string& kind : kinds) {
        auto figure = Config::prefabRefs ? Config::prefabRefs->getEnemyPrefab(kind) : nullptr;
        if (!figure || std::find(built.begin(), built.end(), figure->name()) != built.end()) continue;
        built.push_back(figure->name());
        co_await engine::NextFrame{};
        if (field) EnemyReuse::prepare(*figure, field, 1);
    }
    // The stages ahead bring their kinds by the wave: their figures are built now rather than in the
    // fight's frames, and so are the loot sprites and numbers that its kills throw up.
    for (const auto& [name, count] : figuresAhead(Globals::stage(), stagesAhead)) {
        auto figure = ObjectTemplate::find(name);
        if (!figure) continue;
        do
            co_await engine::NextFrame{};
        while (field && EnemyReuse::prepare(*figure, field, count));
    }
    for (std::size_t made = 0; made < lootSpritesAhead; ++made) {
        co_await engine::NextFrame{};
        if (DropResourceManager* drops = DropResourceManager::Instance)
            drops->prepareSprites(lootSpritesAhead);
    }
    for (std::size_t made = 0; made < floatingNumbersAhead; ++made) {
        co_await engine::NextFrame{};
        FloatingNumber::prepare(field, floatingNumbersAhead);
    }
    // The next wave of a stage brings the same kinds while the figures of this one are still
    // falling: as many more figures of each kind as this wave shows are built, one a frame.
    for (;;) {
        co_await engine::NextFrame{};
        if (waveFigures_.empty() || !field) continue;
        const std::string name = waveFigures_.front();
        const auto wanted =
            static_cast<std::size_t>(std::count(waveFigures_.begin(), waveFigures_.end(), name));
        auto figure = ObjectTemplate::find(name);
        if (!figure || !EnemyReuse::prepare(*figure, field, wanted)) std::erase(waveFigures_, name);
    }
}

void GameLoop::onUpdate()
{
    if (InGameTutorial::initialTutorial) return;
    switch (gameState) {
    case GameState::wait:
        return;
    case GameState::pause:
        break;
    case GameState::fight:
        fightWave();
        break;
    case GameState::createWave:
        createWave();
        break;
    }
    tapHintStep();
}

void GameLoop::tapHintStep()
{
    // A while without a tap in the first stages, and a finger shows the player where to tap; the
    // next tap hides it and starts the wait again.
    BackgroundScript* backdrop = BackgroundScript::Instance;
    if (!backdrop || Globals::maxStage() >= tapHintStages) return;
    // While Merlin speaks a tap goes to his words, not to the field: the sign waits until he is gone.
    if (InGameTutorial::Instance && InGameTutorial::Instance->merlinActive()) {
        backdrop->setTapHintShown(false);
        return;
    }
    if (backdrop->tapHintShown()) return;
    if (BackgroundScript::tapCd > 0)
        BackgroundScript::tapCd -= static_cast<float>(engine::Loop::instance().deltaTime());
    else
        backdrop->setTapHintShown(true);
}

void GameLoop::fightWave()
{
    if (bossTimerActive()) updateBossTimer();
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

std::vector<QPointF> GameLoop::placesFor(int numberEnemies, bool withBoss)
{
    if (withBoss) return {{11.54, -4.73}, {11.54, -14.69}, {4.85, -8.96}};
    switch (numberEnemies) {
    case 2:
        return {{9, -9.21}, {9, 2.11}};
    case 3:
        return {{11.36, 6.77}, {11.36, -12.75}, {8.08, -2.68}};
    case 4:
        return {{11.91, 0.1}, {5.73, 7.19}, {12.09, -9.25}, {5.73, -14.61}};
    default:
        return {};
    }
}

void GameLoop::UpdateEnemyPositions(int numberEnemies, bool withBoss)
{
    // Only the places a wave of this size names move; the others keep where the last wave had them.
    const std::vector<QPointF> places = placesFor(numberEnemies, withBoss);
    std::copy(places.begin(), places.end(), enemyPositions.begin());
}

void GameLoop::createWave()
{
    // A wave already stands: a late answer (the goblin's loot arriving after another answer let the
    // fight go on and the goblin in) must not bring a second one beside it.
    std::erase_if(Enemy::enemies, [](const QPointer<Enemy>& e) { return e.isNull(); });
    if (!Enemy::enemies.empty()) {
        gameState = GameState::fight;
        return;
    }
    if (isEclipse) {
        createEclipseWave();
        return;
    }
    if (spawnGoblin) {
        CreateGoblinWave();
        return;
    }
    const int tutorialStage = TutorialManager::tutorialStage();
    // The opening wave is made once, as the game scene starts; nothing follows it.
    if (tutorialStage == openingTutorialStage) return;
    if (tutorialStage >= firstSilentTutorialStage && tutorialStage <= lastSilentTutorialStage) return;
    const Stage& row = Stage::at(Globals::stage());
    if (Globals::wave == 1) stageBanner(Globals::stage());
    waveMaxValue = 0;
    const bool withBoss = bossWave && challengeBoss;
    UpdateEnemyPositions(row.enemyCount, withBoss);
    waveFigures_.clear();
    if (withBoss) settleBossType(row.bossType);
    const std::string avoid = withBoss ? bossType : std::string();
    makeWaveEnemy(GetEnemyType(row.main, avoid), enemyPositions[0]);
    makeWaveEnemy(GetEnemyType(row.support1, avoid), enemyPositions[1]);
    if (row.enemyCount > 2) makeWaveEnemy(GetEnemyType(row.support2, avoid), enemyPositions[2]);
    const std::array<const std::string*, 3> kinds{&row.main, &row.support1, &row.support2};
    for (int place = 3; place < std::min(row.enemyCount, static_cast<int>(enemyPositions.size())); ++place)
        makeWaveEnemy(GetEnemyType(*kinds[engine::Random::game().range(0, 3)], avoid), enemyPositions[place]);
    if (withBoss) addBoss();
    gameState = GameState::fight;
}

void GameLoop::stageBanner(int stage)
{
    const QString format = engine::Localizer::instance().tr(QStringLiteral("battle.stage"));
    const QString text = format.contains(QLatin1String("%1"))
                             ? format.arg(stage)
                             : format + QLatin1Char(' ') + QString::number(stage);
    if (PopupScript* popups = PopupScript::instance()) popups->toggleStagePopup(text);
}

void GameLoop::CreateOpeningWave()
{
    // Nothing of an earlier field stays in the list.
    std::erase_if(Enemy::enemies, [](const QPointer<Enemy>& e) { return e.isNull(); });
    waveMaxValue = 0;
    Enemy* skeleton = Enemy::MakeEnemy("Skeleton", openingSkeletonPlace, field);
    skeleton->root()->setScale(openingSkeletonScale);
    Enemy* mage = Enemy::MakeEnemy("Mage_3", openingMagePlace, field);
    Enemy* mordred = Enemy::makeBoss("Mordred", openingMordredPlace, field, true, {});
    mordred->invulnerable = true;
    // Named by their place in the wave, as a later wave's are, so that a script can tell them apart.
    for (auto [enemy, name] : {std::pair{skeleton, "Enemy1"}, std::pair{mage, "Enemy2"}})
        if (QQuickItem* figure = enemy->root()) figure->setObjectName(QLatin1String(name));
    // The skeleton the first taps are for stands just behind Mordred's sword arm: it is drawn over
    // him, so that his swinging sword passes behind it rather than across it.
    if (skeleton->root() && mordred->root()) skeleton->root()->setZ(mordred->root()->z() + 1);
    for (Enemy* enemy : {skeleton, mage, mordred}) {
        enemy->pos = enemy->worldPosition();
        Enemy::enemies.emplace_back(enemy);
        waveMaxValue += enemy->MaxHealth();
        if (enemy->animator) enemy->animator->setBool(attackParameter, true);
    }
    enemiesInPosition = true;
    enemiesVisible = true;
    Unit::toggleAttack(Unit::playerHeroes, true);
    gameState = GameState::fight;
}

void GameLoop::makeWaveEnemy(const std::string& type, QPointF place)
{
    addWaveEnemy(Enemy::MakeEnemy(type, {place.x() + walkInOffset, place.y()}, field), place);
}

void GameLoop::addWaveEnemy(Enemy* enemy, QPointF place)
{
    // Named by its place in the wave, as the boss is, so that a script can tell what lies over it.
    const QString name = QStringLiteral("Enemy%1").arg(waveFigures_.size() + 1);
    if (QQuickItem* figure = enemy->root()) figure->setObjectName(name);
    if (enemy->healthBar) enemy->healthBar->setObjectName(name + QStringLiteral("HealthBar"));
    waveFigures_.push_back(EnemyReuse::templateOf(*enemy));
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
    std::vector<std::string> seen = Globals::shuffle(Globals::encounteredEnemies);
    if (seen.empty())
        Globals::UpdateEncounteredEnemies(1), seen = Globals::shuffle(Globals::encounteredEnemies);
    for (const auto& name : seen)
        if (name != withoutType) return name;
    return seen.at(static_cast<std::size_t>(engine::Random::game().range(0, static_cast<int>(seen.size()))));
}
