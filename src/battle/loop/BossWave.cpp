// The loop's boss and goblin waves: the boss's type and modifiers, its banner, the timer that both
// run against, the LEAVE/FIGHT button, and what a fall or an escape settles.

#include "GameLoop.h"

#include "Animator.h"
#include "Localizer.h"
#include "Loop.h"
#include "Pressable.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Config.h"
#include "Durations.h"
#include "Enemy.h"
#include "EnemyProperties.h"
#include "Globals.h"
#include "LootGoblin.h"
#include "PopupScript.h"
#include "SavingSystem.h"
#include "Stage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

// Both ends can be drawn: createBossPopup adds one to the upper bound because range leaves its end
// out, so a boss gets 2, 3 or 4.
constexpr int leastBossMods = 2;
constexpr int mostBossMods = 4;
constexpr int megaBossEvery = 50;
constexpr const char* goblinType = "Goblin_loot";
constexpr const char* goblinUnlockedKey = "Goblin_loot_unlocked";
// Where the boss and the goblin come from, and where the boss stands.
const QPointF bossStartPoint{25, 0};
const QPointF bossPlace{10.4, 3.6};
const QPointF goblinStartPoint{24, 0};

// The banner names a modifier by its label.
std::string modLabel(const std::string& mod)
{
    // Spaces become underscores and letters go to lower case, so "Extra Armor" would give
    // "battle.mod.extra_armor". The cast to unsigned char is needed because tolower is undefined
    // for negative char values.
    std::string key = "battle.mod.";
    for (char c : mod)
        key += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The enemy table names its bosses in English; the banner shows the name in the player's language
// where the library's words have it.
QString bossTitle(const std::string& bossName)
{
    const QString name = QString::fromStdString(bossName);
    const QString key = QStringLiteral("library.word.") + name;
    return engine::Localizer::instance().has(key) ? key : name;
}

} // namespace

// A type settled earlier is kept, so a boss who was left comes back as the same one; onBossDeath
// and resetBossFlags empty it for a new choice. createWave calls this before making the other
// enemies, because they have to avoid the boss's type.
void GameLoop::settleBossType(const std::string& rowBossType)
{
    if (bossType.empty()) bossType = rowBossType;
    if (bossType != Stage::randomEnemy) return;
    const auto& candidates = Globals::encounteredEnemiesWithoutBossTypes.empty()
                                 ? Globals::encounteredEnemies
                                 : Globals::encounteredEnemiesWithoutBossTypes;
    bossType = candidates.at(
        static_cast<std::size_t>(engine::Random::game().range(0, static_cast<int>(candidates.size()))));
}

// Runs last in createWave: the boss's health is added to a total that already holds his
// companions'.
void GameLoop::addBoss()
{
    mods = createBossPopup();
    // Nobody walks in before the banner has closed.
    enemiesInPosition = true;
    // A type without an underscore, such as "Mordred", makes a big boss; one like "Mage_3" does
    // not.
    const bool bigBoss = bossType.find('_') == std::string::npos;
    boss = Enemy::makeBoss(bossType, bossStartPoint, field, bigBoss, mods);
    // He is made at bossStartPoint; pos is only the goal that moveEnemiesInPosition walks him to.
    boss->pos = bossPlace;
    waveMaxValue += boss->MaxHealth();
    boss->OnDeath.connect(boss->lifetime(), [this] { onBossDeath(); });
    Enemy::enemies.emplace_back(boss.data());
    bossTimeMax = Stage::at(Globals::stage()).bossTimer;
    bossTimeLeft = bossTimeMax;
    toggleChallengeBossBtn(1);
}

// Returns the whole list, while rand holds how many of its first entries the banner names: with
// rand at 3, entries 0 to 2. Both outlast a boss who was left, so the next try shows the same
// modifiers. A rand of 0 means not drawn yet.
std::vector<std::string> GameLoop::createBossPopup()
{
    std::vector<std::string> list = mods;
    if (list.empty()) list = Globals::shuffle(std::vector<std::string>(allMods.begin(), allMods.end()));
    if (rand == 0) rand = engine::Random::game().range(leastBossMods, mostBossMods + 1);
    PopupScript* popups = PopupScript::instance();
    if (QQuickItem* banner = popups ? popups->bossBanner() : nullptr) {
        QStringList shown;
        for (int i = 0; i < rand; ++i)
            shown.append(QString::fromStdString(modLabel(list[static_cast<std::size_t>(i)])));
        banner->setProperty("mods", shown);
        const Stage& row = Stage::at(Globals::stage());
        const auto& rows = Config::enemyProperties();
        auto it = rows.find(bossType);
        const bool named =
            row.bossType != Stage::randomEnemy && it != rows.end() && !it->second.bossName.empty();
        banner->setProperty("title", named ? bossTitle(it->second.bossName) : QStringLiteral("battle.boss"));
    }
    bossBanner(rand);
    return list;
}

// Without popups no banner could report its closing, so the closing step is taken at once;
// otherwise the enemies would never walk in.
void GameLoop::bossBanner(int modCount)
{
    if (PopupScript* popups = PopupScript::instance())
        popups->toggleBossPopup(0, modCount);
    else
        bossBannerClosed();
}

void GameLoop::bossBannerClosed()
{
    enemiesInPosition = false;
    if (isEclipse)
        StartEclipse();
    else
        showBossTimer(true);
}

// The timer's visibility is also its running flag: fightWave counts down only while it is shown.
bool GameLoop::bossTimerActive() const
{
    return bossTimer && bossTimer->isVisible();
}

void GameLoop::showBossTimer(bool shown)
{
    if (!bossTimer) return;
    bossTimer->setVisible(shown);
    // With 7.2 of 30 seconds left the value is 0.24 and the text is made from 8. Rounding up keeps
    // a last part of a second from reading as 0.
    bossTimer->setProperty("value", bossTimeMax > 0 ? bossTimeLeft / bossTimeMax : 0);
    bossTimer->setProperty("text", QString::fromStdString(rules::Util::wholeSeconds(
                                       static_cast<int>(std::ceil(std::max(0.0, bossTimeLeft))))));
}

void GameLoop::updateBossTimer()
{
    bossTimeLeft -= engine::Loop::instance().deltaTime();
    if (bossTimeLeft > 0) {
        showBossTimer(true);
        return;
    }
    // Hidden before the outcome is settled, so the next frame does not settle it again.
    showBossTimer(false);
    const bool goblinFirst = !Enemy::enemies.empty() && Enemy::enemies.front() &&
                             Enemy::enemies.front()->type == Enemy::lootGoblinKind;
    if (goblinFirst)
        goblinEscapes();
    else
        bossTimesOut();
}

// Only the boss goes; his companions fight on. bossWave, bossType, mods and rand stay as they are,
// while challengeBoss turns false, so createWave makes waves without him until FIGHT is pressed.
void GameLoop::bossTimesOut()
{
    if (boss) {
        std::erase_if(Enemy::enemies, [this](const QPointer<Enemy>& e) { return !e || e == boss; });
        if (Enemy::enemies.empty()) {
            Unit::toggleAttack(Unit::playerHeroes, false);
            enemiesInPosition = false;
            enemiesVisible = false;
        }
        // Gone without a fall: no drops and no boss events. His spells and shots go with him.
        BattleEffects::clearCastBy(battlefield(), *boss);
        // destroyLater leaves the figure about for a while, so it is marked inactive and already
        // out of the list by then.
        boss->active = false;
        engine::Loop::instance().destroyLater(boss->root());
        boss = nullptr;
    }
    challengeBoss = false;
    toggleChallengeBossBtn(2);
}

// Needs the goblin at the front of the list, which updateBossTimer has checked. The figure is
// taken off the list but not destroyed here, so that it can be seen running away. In the wait
// state onUpdate does nothing, so no wave follows until the state is set anew.
void GameLoop::goblinEscapes()
{
    Enemy* goblin = Enemy::enemies.front();
    waveRespawn = 1;
    setGameStateProperty(GameState::wait);
    if (goblin->animator) {
        goblin->animator->setBool(LootGoblin::standingParameter, false);
        goblin->animator->play("Run Away");
    }
    std::erase_if(Enemy::enemies, [goblin](const QPointer<Enemy>& e) { return !e || e == goblin; });
    Unit::toggleAttack(Unit::playerHeroes, false);
    enemiesVisible = false;
    enemiesInPosition = false;
}

void GameLoop::toggleChallengeBossBtn(int state)
{
    if (!challengeBossBtn || state < 0 || state > 2) return;
    challengeBossBtn->setVisible(state != 0);
    // Drops the handler of the former state; otherwise one click would run both the old action and
    // the new one.
    QObject::disconnect(challengeBossBtn, &engine::Pressable::clicked, this, nullptr);
    if (state == 1) {
        setButtonText(QStringLiteral("battle.leave"));
        // Leaving only empties the clock: the next updateBossTimer then takes the same path as a
        // timeout.
        connect(challengeBossBtn, &engine::Pressable::clicked, this, [this] { bossTimeLeft = 0; });
    } else if (state == 2) {
        setButtonText(QStringLiteral("battle.fight"));
        connect(challengeBossBtn, &engine::Pressable::clicked, this, [this] {
            // createWave brings the boss only when bossWave and challengeBoss are both true, so
            // this is set before the field is cleared.
            challengeBoss = true;
            toggleChallengeBossBtn(0);
            Enemy::ClearWave();
        });
    }
}

void GameLoop::setButtonText(const QString& text)
{
    // The button is not checked here; toggleChallengeBossBtn has done so before calling.
    challengeBossBtn->setProperty("label", text);
}

void GameLoop::onBossDeath()
{
    showBossTimer(false);
    if (bossTimer) bossTimer->setVisible(false);
    bossDefeated = true;
    bossWave = false;
    toggleChallengeBossBtn(0);
    // The count, type and modifiers are cleared together, so that the next boss is drawn afresh in
    // full.
    rand = 0;
    bossType.clear();
    mods.clear();
    Globals::Events::OnBossDeath.emit(0);
    // Stages 50 and 100 emit this second event as well, stage 75 does not.
    if (Globals::stage() % megaBossEvery == 0) Globals::Events::OnMegaBossDeath.emit(0);
}

void GameLoop::CreateGoblinWave()
{
    // createWave would make another goblin next time if this stayed set.
    spawnGoblin = false;
    Enemy* goblin = Enemy::MakeEnemy(goblinType, goblinStartPoint, field);
    Enemy::enemies.emplace_back(goblin);
    waveMaxValue = goblin->MaxHealth();
    goblin->OnDeath.connect(goblin->lifetime(), [this] { onGoblinDeath(); });
    bossTimeMax = goblinSeconds;
    bossTimeLeft = goblinSeconds;
    // Shown at once, as there is no banner to wait for, so the goblin's time already runs while it
    // walks in.
    showBossTimer(true);
    gameState = GameState::fight;
}

void GameLoop::onGoblinDeath()
{
    // Hiding the timer stops the count, so a fallen goblin cannot escape afterwards.
    showBossTimer(false);
    auto& stats = Globals::userProperties().otherStatsProperties;
    ++stats.lootGoblinsKilled;
    ++stats.totalLootGoblinsKilled;
    SavingSystem::SaveBool(goblinUnlockedKey, true);
}
