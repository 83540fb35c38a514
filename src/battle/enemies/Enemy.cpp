/*
 * Builds enemies from a type name, works out the damage they take, and carries them through death
 * to the reuse of their figures. A factory takes an instance from EnemyReuse, setUp fills it from
 * its EnemyProperties row and the stage, and boss or eclipse changes are laid on top afterwards. A
 * killing hit goes through perish, leaveField and fall; the animator's "die" event, or fall itself
 * when there is no animator, then calls die, which schedules destruction. The list of enemies on
 * the field is shared with Main, and the enemy that empties it closes the wave.
 */
#include "Enemy.h"
#include "BattleEffects.h"
#include "DestroyScript.h"
#include "EnemyReuse.h"
#include "ObjectTemplate.h"
#include "Projectile.h"
#include "Rig.h"
#include <cmath>

#include "Animator.h"
#include "AudioSource.h"
#include "Log.h"
#include "Loop.h"
#include "Random.h"
#include "Rig.h"

#include "Config.h"
#include "EclipseManager.h"
#include "EnemyProperties.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Hero.h"
#include "InGameTutorial.h"
#include "Main.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "PrefabReferences.h"
#include "RunesManager.h"
#include "StageSettingKeys.h"
#include "TextResources.h"
#include "TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

namespace keys = StageSettingKeys;

constexpr const char* deathState = "Death";
constexpr const char* canCastTrigger = "canCast";
// Scripted tutorial hits take a fourteenth of an enemy's health, so the lesson lasts.
constexpr double tutorialHitShare = 14;
constexpr const char* tutorialCritType = "Crit";
constexpr int firstTutorialDodgeStage = 3;
constexpr int secondTutorialDodgeStage = 9;
// The opening battle's step that waits for the second enemy to fall.
constexpr int tutorialKillStage = 6;
constexpr int firstScaledBossTutorialStage = 38;
// A boss takes at most this share of its health from one hit, so that it lasts its timer.
constexpr int greatBossEvery = 50;
constexpr int bossEvery = 10;
constexpr double greatBossHitCap = 0.05;
constexpr double bossHitCap = 0.09;
constexpr float bossLeechLow = 1.2f;
constexpr float bossLeechHigh = 2.0f;
constexpr float bossRegenLow = 1.3f;
constexpr float bossRegenHigh = 2.5f;
// Enemies only look for heroes this close, squared.
constexpr double targetRangeSquared = 100'000'000;
constexpr double hitFlashSeconds = 0.16;
constexpr double recoilPixels = 7;
// How long the common cast's effect stays on a caster whose template does not say.
constexpr double castFxSeconds = 1.5;

// Compound growth: a start of 10 and a rate of 1.1 give 12.1 at stage 2, while stage 0 gives the
// start itself.
double growth(std::string_view start, std::string_view exponential, int stage)
{
    return Config::stageSettingDouble(start) * std::pow(Config::difficultyDouble(exponential), stage);
}

// Normal chances come from the difficulty settings and boss chances from the stage settings, so
// bossWave must already be right when an enemy is set up.
float chanceOf(std::string_view normalKey, std::string_view bossKey)
{
    return GameLoop::bossWave ? Config::stageSettingFloat(bossKey) : Config::difficultyFloat(normalKey);
}

// "Melee.Physical" gives "Melee" and "Physical"; "Pure", having no dot, gives "Pure" and an empty
// second part. Both are views into the argument, so its text must outlive them.
std::pair<std::string_view, std::string_view> splitType(std::string_view type)
{
    auto dot = type.find('.');
    if (dot == std::string_view::npos) return {type, {}};
    return {type.substr(0, dot), type.substr(dot + 1)};
}

// Picks an index with odds in proportion to its weight by walking a roll down through the weights.
// With weights 1, 3 and 6, a roll of 4.5 out of 10 becomes 3.5, then 0.5, which is below 6, so
// index 2 is chosen.
int weightedIndex(const Config::BossLevels& weights)
{
    float total = 0;
    for (float w : weights)
        total += w;
    float roll = engine::Random::game().range(0.0f, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (roll < weights[i]) return static_cast<int>(i);
        roll -= weights[i];
    }
    // Reached if the roll equals the total or rounding leaves a remainder; the last index keeps
    // the result in range.
    return static_cast<int>(weights.size()) - 1;
}

} // namespace

// A reference and not a copy: an enemy erased through this name is gone from Main's list too.
std::vector<QPointer<Enemy>>& Enemy::enemies = Main::enemies;

Enemy::Enemy(QObject* parent) : Unit(parent) {}

QQuickItem* Enemy::root() const
{
    return node();
}

// A missing template, or one that holds no enemy, throws instead of returning null, so the callers
// below use the result without a check.
Enemy* Enemy::MakeEnemy(const std::string& type, QPointF pos, QQuickItem* field)
{
    auto prefab = Config::prefabRefs ? Config::prefabRefs->getEnemyPrefab(type) : nullptr;
    if (!prefab) throw ConfigError(fmt::format("The enemy \"{}\" has no template", type));
    Enemy* enemy = EnemyReuse::take(*prefab, field);
    if (!enemy) throw ConfigError(fmt::format("The template of \"{}\" holds no enemy", type));
    enemy->setUp(type);
    enemy->placeAt(pos);
    return enemy;
}

Enemy* Enemy::makeBoss(const std::string& type, QPointF pos, QQuickItem* field, bool bigBoss,
                       const std::vector<std::string>& mods)
{
    Enemy* enemy = MakeEnemy(type, pos, field);
    // Must follow MakeEnemy, because the boss factors multiply the stats that setUp has just
    // written.
    enemy->makeBossOf(bigBoss, mods);
    return enemy;
}

void Enemy::setUp(const std::string& type)
{
    typeName = type;
    makeUnit();
    setStats(type);
    setDropChances(type);
    const EnemyProperties& row = EnemyProperties::at(type);
    setAR(row.attacksPerSecond);
    setAttackCooldown(row.attackCooldown);
    setAttackCritChance(row.critChance);
    setAttackCritMult(row.critMult);
    setSkillActivationChance(row.skillCastChance);
    skillActivationCooldown = row.skillCooldown;
    miss = row.miss;
    dodge = row.dodge;
    regen = row.regen;
    lifeleech = row.lifesteal;
    damageType = row.damageType;
    tierLevel = 0;
    // Resistances act as factors on incoming damage, so a smaller one means a tougher enemy:
    // physical 0.5 with melee 0.8 lets 0.4 of a hit through. Mixed damage gets the mean of the two
    // products, so 0.4 and 0.8 give 0.6.
    const float meleePhysical = row.physResistance * row.meleeResistance;
    const float meleeMagic = row.magicResistance * row.meleeResistance;
    const float rangedPhysical = row.physResistance * row.rangedResistance;
    const float rangedMagic = row.magicResistance * row.rangedResistance;
    defenseOf("Melee.Physical").setFloatVal(meleePhysical);
    defenseOf("Melee.Magic").setFloatVal(meleeMagic);
    defenseOf("Ranged.Physical").setFloatVal(rangedPhysical);
    defenseOf("Ranged.Magic").setFloatVal(rangedMagic);
    defenseOf("Melee.Mixed").setFloatVal((meleePhysical + meleeMagic) / 2);
    defenseOf("Ranged.Mixed").setFloatVal((rangedPhysical + rangedMagic) / 2);
    defenseOf("Pure").setFloatVal(row.pOfLifeResistance);
    defenseOf("Tap.Tap").setFloatVal(row.tapResistance);
    // Comes after damageType is assigned, which decides the debuffs that match, and after the
    // stats they modify have been set.
    applyDebuffs();
    // A fresh enemy may cast as soon as its dice say so.
    if (animator && animator->hasParameter(canCastTrigger)) animator->setTrigger(canCastTrigger);
}

void Enemy::setStats(const std::string& type)
{
    const EnemyProperties& row = EnemyProperties::at(type);
    int stage = std::max(0, Globals::stage());
    double healthFactor = 1;
    double damageFactor = 1;
    if (GameLoop::isEclipse) {
        // The eclipse raises the stage used for health and damage only; the gold below is worked
        // out from the plain stage.
        stage += static_cast<int>(GameLoop::eclipseValue("base_stage"));
        healthFactor = GameLoop::eclipseValue("health_modifier");
        damageFactor = GameLoop::eclipseValue("damage_modifier");
    }
    setMaxHealth(growth(keys::enemyHealthStart, keys::enemyHealthGrowth, stage) * row.healthMult *
                 healthFactor);
    // Follows the new maximum, so that the enemy starts at full health.
    setHealth(MaxHealth());
    setDamage(growth(keys::enemyDamageStart, keys::enemyDamageGrowth, stage) * row.damageMult * damageFactor);
    goldDrop = growth(keys::goldDropStart, keys::goldDropGrowth, std::max(0, Globals::stage())) *
               row.goldMult * Globals::Modifiers::GoldDrop();
}

Enemy* Enemy::MakeEclipseEnemy(const std::string& wanted, QPointF pos, QQuickItem* field)
{
    std::string type = wanted;
    if (type == "random" && !Globals::encounteredEnemies.empty())
        type = Globals::encounteredEnemies.at(static_cast<std::size_t>(
            engine::Random::game().range(0, static_cast<int>(Globals::encounteredEnemies.size()))));
    Enemy* enemy = MakeEnemy(type, pos, field);
    // An eclipse enemy pays nothing: its gold and every chance are 0; its criticals are the
    // eclipse stage's own.
    enemy->goldDrop = 0;
    // Cleared after MakeEnemy because setUp writes the ordinary chances; clearing them any earlier
    // would be undone.
    enemy->manaDropChance = enemy->gemsDropChance = enemy->dustDropChance = enemy->crystalsDropChance = 0;
    enemy->relicsDropChance = enemy->runesDropChance = enemy->chestsDropChance = 0;
    enemy->adDropChance = enemy->spawnGoblin = 0;
    enemy->setAttackCritChance(static_cast<float>(GameLoop::eclipseValue("chance_modifier")));
    enemy->setAttackCritMult(static_cast<float>(GameLoop::eclipseValue("crit_damage_modifier")));
    return enemy;
}

void Enemy::setDropChances(const std::string& type)
{
    const EnemyProperties& row = EnemyProperties::at(type);
    manaDropChance = chanceOf(keys::manaChance, keys::bossManaChance) * row.manaChanceMult;
    gemsDropChance = chanceOf(keys::gemsChance, keys::bossGemsChance) * row.gemsChanceMult;
    dustDropChance = chanceOf(keys::dustChance, keys::bossDustChance) * row.dustChanceMult;
    // Crystals have no chance outside boss waves, whatever the row's multiplier says. The ad and
    // goblin chances further down take no multiplier from the row at all.
    crystalsDropChance = (GameLoop::bossWave ? Config::stageSettingFloat(keys::bossCrystalsChance) : 0.0f) *
                         row.crystalsChanceMult;
    relicsDropChance = chanceOf(keys::relicsChance, keys::bossRelicsChance) * row.relicsChanceMult;
    runesDropChance = chanceOf(keys::runesChance, keys::bossRunesChance) * row.runesChanceMult;
    chestsDropChance = chanceOf(keys::chestsChance, keys::bossChestsChance) * row.chestsChanceMult;
    adDropChance = Config::difficultyFloat(keys::adChance);
    spawnGoblin = Config::difficultyFloat(keys::goblinLootChance);
}

// A debuff key reads stat, reach and nature, parted by dots: "Damage.Melee.All" changes the damage
// of an enemy whose own damageType begins with "Melee", whatever its nature. "All" matches
// anything in its place. Keys with fewer than two dots, or with a stat not listed here, are passed
// over.
void Enemy::applyDebuffs()
{
    auto [reach, nature] = splitType(damageType);
    for (const auto& [key, mods] : debuffs) {
        auto firstDot = key.find('.');
        auto secondDot = key.find('.', firstDot + 1);
        if (firstDot == std::string::npos || secondDot == std::string::npos) continue;
        std::string_view stat(key.data(), firstDot);
        std::string_view keyReach(key.data() + firstDot + 1, secondDot - firstDot - 1);
        std::string_view keyNature(key.data() + secondDot + 1);
        if ((keyReach != "All" && keyReach != reach) || (keyNature != "All" && keyNature != nature)) continue;
        Property* target = stat == "Damage"           ? &getDamage()
                           : stat == "AR"             ? &getAttackRate()
                           : stat == "AttackCooldown" ? &getAttackCoolDown()
                           : stat == "CritMult"       ? &getAttackCritMult()
                                                      : nullptr;
        if (!target) continue;
        for (const auto& mod : mods)
            target->addMod(mod);
    }
}

void Enemy::makeBossOf(bool bigBoss, const std::vector<std::string>& mods)
{
    if (auto* rig = qobject_cast<engine::Rig*>(root()))
        rig->setUnitScale(rig->unitScale() * (bigBoss ? bigBossScale : mediumBossScale));
    for (const auto& mod : mods) {
        // Below this tutorial stage a "Health" mod changes nothing. Health and damage draw their
        // weighted factors separately, so a boss can be strong in one and mild in the other.
        if (mod == "Health" && TutorialManager::tutorialStage() >= firstScaledBossTutorialStage) {
            setMaxHealth(MaxHealth() * Config::bossHealthMults[weightedIndex(Config::bossHealthWeights)]);
            setHealth(MaxHealth());
        } else if (mod == "Damage") {
            // The factor scales the base damage, so perk debuffs on it apply once, not twice.
            auto& damageStat = getDamage();
            damageStat.setDoubleVal(damageStat.getDoubleValOrig() *
                                    Config::bossDamageMults[weightedIndex(Config::bossDamageWeights)]);
        }
    }
    // These multiply the row's values, so a type without lifesteal or regeneration gains none by
    // becoming a boss.
    lifeleech *= engine::Random::game().range(bossLeechLow, bossLeechHigh);
    regen *= engine::Random::game().range(bossRegenLow, bossRegenHigh);
    // Switches on the hit cap in capForBoss and the boss counters in die.
    isBoss = true;
    // Named, as the screen's controls are, so that a script can tell what lies over him.
    if (QQuickItem* figure = root()) figure->setObjectName(QStringLiteral("Boss"));
    if (healthBar) healthBar->setObjectName(QStringLiteral("BossHealthBar"));
}

// Multiples of 50 are tested first because they are multiples of 10 as well. With 1000 maximum
// health, one hit takes at most 50 at stage 50 and 90 at stage 20, so a full bar lasts at least 20
// or 12 hits; at stage 23 nothing is capped. Damage dealt through execute does not pass through
// here.
double Enemy::capForBoss(double amount) const
{
    if (!isBoss) return amount;
    const int stage = Globals::stage();
    if (stage % greatBossEvery == 0) return std::min(amount, MaxHealth() * greatBossHitCap);
    if (stage % bossEvery == 0) return std::min(amount, MaxHealth() * bossHitCap);
    return amount;
}

// Returns true when the hit came to nothing (invulnerable, already fallen or dodged) and false
// when it was worked through. The order matters: the tutorial's override comes first, then the
// dodge, the rune bonus, the defence and last the boss cap, which therefore limits the fully
// modified amount.
bool Enemy::takeDamage(Unit* hero, double amount, const std::string& dmgType, bool isCrit)
{
    if (invulnerable || health <= 0) return true;
    std::string type = dmgType;
    const int tutorialStage = TutorialManager::tutorialStage();
    if (InGameTutorial::initialTutorial) {
        if (dmgType == tutorialCritType) {
            // The scripted critical takes all the health that is left. It is retyped as the
            // enemy's own damage type because "Crit" is not among the defences that setUp fills
            // in.
            amount = health;
            type = damageType;
        } else {
            amount = MaxHealth() / tutorialHitShare;
        }
        if (tutorialStage == firstTutorialDodgeStage || tutorialStage == secondTutorialDodgeStage) dodge = 0;
    }
    // Kept before runes and defence alter the amount, so that the comparisons with health below
    // still recognise the scripted killing blow.
    const double scripted = amount;
    if (engine::Random::game().value() <= dodge) {
        drawAttackNumbers("dodge", {}, 0);
        return true;
    }
    // A hero wearing Ares's second rune property hits harder once the enemy is below half health.
    if (auto* attacker = qobject_cast<Hero*>(hero); attacker && health < MaxHealth() / 2) {
        auto ares = attacker->condMods.find(RunesManager::aresKey);
        if (ares != attacker->condMods.end()) amount *= ares->second.toDouble();
    }
    const float factor = defenseOf(type).FloatVal();
    // For pure damage the figure is the share held back, for other types the share let through:
    // 0.25 lets 75% of a pure hit pass but only 25% of a physical one.
    amount *= type == pureDamage ? 1.0 - factor : factor;
    // The number shown is taken before the boss cap and the tutorial's overrides, so it can differ
    // from the health lost.
    drawAttackNumbers(isCrit ? "crit" : "hit", {}, amount);
    double final = amount;
    const bool merlin = hero && hero->node() && hero->node()->objectName() == QLatin1String("Merlin");
    if (merlin && (tutorialStage == 3 || tutorialStage == 6)) {
        // With 140 maximum health an ordinary bolt takes 10. At stage 3 with 15 health left it
        // takes the smaller of 10 and 15 - 10, which is 5; with 10 left it takes 0, so the enemy
        // stays standing.
        final = scripted == health ? health : MaxHealth() / tutorialHitShare;
        // Only the scripted blow fells the first enemy: bolts of taps the step does not count
        // would otherwise kill it early, and with it the target of the next step.
        if (tutorialStage == 3 && scripted != health) final = std::max(0.0, std::min(final, health - final));
    } else if (InGameTutorial::initialTutorial)
        final = 0;
    else
        final = capForBoss(amount);
    onTakeDmg(final);
    if (final >= health) {
        perish(hero);
    } else {
        health -= final;
        setHealth(health);
        showHit();
    }
    // The whole of the final amount is counted, including any part beyond the health that was
    // left.
    auto& eclipse = Globals::userProperties().eclipseProperties;
    (merlin ? eclipse.damage_dealt_merlin : eclipse.damage_dealt_heroes) += final;
    return false;
}

// Takes health directly: no dodge, defence or boss cap applies, no number is drawn and no hero is
// passed on for the kill. Health may drop below zero here until fall sets it to 0.
void Enemy::execute(double amount)
{
    // A fallen enemy is not felled a second time.
    if (!active || health <= 0) return;
    health -= amount;
    setHealth(health);
    if (health <= 0) perish(nullptr);
}

void Enemy::perish(Unit* hero)
{
    {
        // Asked first, since it takes this enemy off the shared list, and the answer decides below
        // whether the wave is over.
        const bool lastOfWave = leaveField();
        try {
            calculateDrops(hero);
        } catch (const std::exception& e) {
            // A fault in the loot must not stop the fall.
            engine::Log::warning(fmt::format("The drops of a fallen {} failed: {}", typeName, e.what()));
        }
        death();
        Globals::Events::OnEnemyDeath.emit(0);
        if (lastOfWave) {
            // When a goblin is due, its loot is requested in place of the wave step, so the wave
            // number does not advance here.
            if (GameLoop::spawnGoblin)
                NetworkHelper::GetGoblinLoot();
            else
                Globals::incWave();
        }
        // The goblin's fall holds the fight until the service answers the reports of its loot. A
        // goblin whose loot never came pays its gold alone and reports nothing: with nothing else
        // asked either, no answer would come to let the fight go on.
        if (type == lootGoblinKind && NetworkClient::instance().idle())
            GameLoop::setGameStateProperty(GameLoop::GameState::fight);
        // Comes last because, without an animator, it goes straight on to die, which schedules
        // this object's destruction.
        fall();
    }
}

// True only when this leaves the list empty. Entries whose enemy no longer exists are dropped in
// the same pass, so they cannot keep a wave open. The heroes stop attacking only once nobody is
// left to hit.
bool Enemy::leaveField()
{
    std::erase_if(enemies, [this](const QPointer<Enemy>& e) { return !e || e == this; });
    if (!enemies.empty()) return false;
    toggleAttack(playerHeroes, false);
    GameLoop::enemiesVisible = false;
    GameLoop::enemiesInPosition = false;
    // A goblin's departure puts the game in its waiting state. Otherwise waveRespawn is set only
    // after the last wave of a stage, and an eclipse is judged by its own wave counter.
    if (type == lootGoblinKind) {
        GameLoop::gameState = GameLoop::GameState::wait;
        GameLoop::waveRespawn = 1;
    } else if ((GameLoop::isEclipse ? EclipseManager::wave : Globals::wave) == GameLoop::wavesPerStage) {
        GameLoop::waveRespawn = 1;
    }
    return true;
}

void Enemy::fall()
{
    active = false;
    // Has to come before showHit, or the flash started there would be stopped along with the other
    // routines.
    stopRoutines();
    regenerating = false;
    // The killing blow shows like any other.
    showHit();
    health = 0;
    setHealth(0);
    if (uiContainer) uiContainer->setVisible(false);
    // With an animator, the "die" event hooked in hookAnimationEvents carries on to die; without
    // one no such event can come, so die is called directly.
    if (animator)
        animator->play(deathState);
    else
        die();
}

// Fells the enemy without a hit. Unlike perish it emits no OnEnemyDeath and never asks for goblin
// loot: the last enemy always advances the wave, even when the loot is withheld.
void Enemy::kill(bool dropLoot)
{
    const bool lastOfWave = leaveField();
    if (dropLoot) calculateDrops(nullptr);
    death();
    if (lastOfWave) Globals::incWave();
    fall();
}

// Kills are counted here and not at the fatal hit, so enemies felled by perish, kill or ClearWave
// all enter the statistics once they get this far.
void Enemy::die()
{
    auto& stats = Globals::userProperties().otherStatsProperties;
    if (isBoss) {
        ++stats.bossesKilled;
        ++stats.totalBossesKilled;
    } else {
        ++stats.enemiesKilled;
        ++stats.totalEnemiesKilled;
    }
    if (TutorialManager::tutorialStage() == tutorialKillStage)
        InGameTutorial::GoToStage(tutorialKillStage + 1);
    // The enemy ends with the frame; its figure rests then, for the next enemy of its template.
    stopRoutines();
    // Set on this path alone, so an enemy destroyed in some other way does not hand its figure to
    // EnemyReuse in onDestroy.
    figureRests_ = true;
    engine::Loop::instance().destroyLater(this);
}

void Enemy::onDestroy()
{
    Unit::onDestroy();
    if (figureRests_) EnemyReuse::rest(*this);
}

void Enemy::ClearWave()
{
    toggleAttack(playerHeroes, false);
    GameLoop::enemiesVisible = false;
    GameLoop::enemiesInPosition = false;
    // The loop walks a copy while the shared list is already empty, so changes to that list during
    // a fall cannot disturb it. No loot is worked out and the wave number stays as it is.
    auto field = enemies;
    enemies.clear();
    for (const auto& enemy : field) {
        if (!enemy) continue;
        enemy->death();
        enemy->fall();
    }
}

// Compares squared distances, which spares the square root; the limit equals 10,000 world units.
// Of two equally near heroes the earlier in the list wins, and null is returned when no active
// hero is in range. The result is also kept in closestOpponent.
Unit* Enemy::getClosestOpponent()
{
    closestOpponent = nullptr;
    double best = targetRangeSquared;
    const QPointF here = worldPosition();
    for (const auto& hero : playerHeroes) {
        if (!hero || !hero->active) continue;
        const QPointF d = hero->worldPosition() - here;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < best) {
            best = distance;
            closestOpponent = hero;
        }
    }
    return closestOpponent;
}

// The same search among fellow enemies, leaving out this one and, when notAffected is set, those
// already marked as affected. Nothing is stored, and null means that no one suitable was found.
Enemy* Enemy::GetClosestUnit(bool notAffected)
{
    Enemy* closest = nullptr;
    double best = targetRangeSquared;
    const QPointF here = worldPosition();
    for (const auto& enemy : enemies) {
        if (!enemy || enemy == this || !enemy->active || (notAffected && enemy->affected)) continue;
        const QPointF d = enemy->worldPosition() - here;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (distance < best) {
            best = distance;
            closest = enemy;
        }
    }
    return closest;
}

void Enemy::skillCast()
{
    showCastFx();
    // The cooldown starts even if showCastFx found nothing to show, so a caster without effects
    // can still cast again.
    start(blockSkillCast(), "blockSkillCast");
}

void Enemy::showCastFx()
{
    if (fx.isEmpty() || !root()) return;
    auto effect = ObjectTemplate::find(fx.front().toStdString());
    if (!effect) return;
    QQuickItem* item = effect->instantiate(root());
    // An archer's first template is its arrow: a shot is no cast's look, and one flying off from
    // the caster's feet to nowhere would only puzzle.
    if (item->findChild<Projectile*>()) {
        engine::Loop::instance().destroyNow(item);
        return;
    }
    // The effect lasts as long as its template says, or a moment.
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) engine::Behaviour::attach<DestroyScript>(item)->destroyAfter(castFxSeconds);
}

// Raises the trigger again once the cooldown has passed; setUp raises it the first time.
// Subclasses with their own casts start this routine themselves, and a cast that does not start it
// gets no new trigger from here. An animator without the parameter is left alone.
engine::Routine Enemy::blockSkillCast()
{
    co_await engine::Seconds{skillActivationCooldown};
    if (animator && animator->hasParameter(canCastTrigger)) animator->setTrigger(canCastTrigger);
}

void Enemy::onCreate()
{
    // Called here and not in the constructor, where a virtual call would not reach a subclass's
    // override.
    hookAnimationEvents();
    ObjectTemplate::prepareNamedBy(*this);
}

// Subclasses call this before adding their own events, so the common ones stay hooked. Without an
// animator nothing is hooked, the sound events included.
void Enemy::hookAnimationEvents()
{
    if (!animator) return;
    animator->on("dealDamage", lifetime(), [this](const engine::AnimationEvent&) { dealDamage(nullptr); });
    animator->on("dealCritDamage", lifetime(),
                 [this](const engine::AnimationEvent&) { dealCritDamage(nullptr); });
    animator->on("skillCast", lifetime(), [this](const engine::AnimationEvent&) { skillCast(); });
    animator->on("die", lifetime(), [this](const engine::AnimationEvent&) { die(); });
    hookSoundEvents();
}

void Enemy::showHit()
{
    start(flashAndRecoil(), "hitFlash");
}

// The figure jumps 7 pixels to the right, then returns 3.5 after 0.08 seconds and 3.5 more after
// another 0.08, so a recoil that runs to its end leaves no net shift.
engine::Routine Enemy::flashAndRecoil()
{
    auto* rig = qobject_cast<engine::Rig*>(root());
    if (!rig) co_return;
    // Enemies face left, so a blow from the heroes pushes them to the right. The moves are
    // relative, so a recoil while walking in does not undo the walk.
    rig->setFlash(1);
    rig->setX(rig->x() + recoilPixels);
    co_await engine::Seconds{hitFlashSeconds / 2};
    rig->setFlash(0.45);
    rig->setX(rig->x() - recoilPixels / 2);
    co_await engine::Seconds{hitFlashSeconds / 2};
    rig->setFlash(0);
    rig->setX(rig->x() - recoilPixels / 2);
}

QPointF Enemy::rigPoint(QPointF rigUnits) const
{
    QPointF world = worldPosition();
    if (auto* rig = qobject_cast<engine::Rig*>(root())) {
        const double unitsToWorld = rig->unitScale() / pixelsPerUnit();
        const double facing = rig->flipped() ? -1 : 1;
        world += QPointF(facing * rigUnits.x() * unitsToWorld, -rigUnits.y() * unitsToWorld);
    }
    return world;
}

QQuickItem* Enemy::spawnAimed(const QString& prefab, QPointF world, QPointF aim, double seconds) const
{
    // Only the direction of the aim counts, not its length: (1, 1), up and to the right, is an
    // angle of 45 degrees and becomes a rotation of -45.
    QQuickItem* item = BattleEffects::spawnAt(prefab, root(), world, seconds);
    // World y runs up, the screen's down, so the angle turns the other way.
    if (item) item->setRotation(-std::atan2(aim.y(), aim.x()) * 180.0 / M_PI);
    return item;
}

QQuickItem* Enemy::spawnOnSelf(const QString& prefab, double seconds) const
{
    auto effect = ObjectTemplate::find(prefab.toStdString());
    if (!effect || !root()) return nullptr;
    QQuickItem* item = effect->instantiate(root());
    auto* ending = item->findChild<DestroyScript*>();
    if (!ending) ending = engine::Behaviour::attach<DestroyScript>(item);
    // The caller's time is applied even to a DestroyScript that came with the template, whereas
    // showCastFx leaves such a script to its own timing.
    ending->destroyAfter(seconds);
    return item;
}

// Returns null when there is no target, no figure or no projectile to launch. The shot is parented
// beside the caster and not under it, so it does not move with the caster's figure.
Projectile* Enemy::critShot(const QString& prefab, QPointF from, Unit* hero)
{
    if (!hero || !root()) return nullptr;
    Projectile* shot = Projectile::launch(prefab, root()->parentItem(), from, hero);
    if (!shot) return nullptr;
    shot->setSource(this);
    shot->attackType = Projectile::AttackType::crit;
    shot->dmgType = damageType;
    // Worked out from the stats at the moment of launch, with the critical factor already
    // included.
    shot->damage = Damage() * static_cast<double>(AttackCritMult());
    return shot;
}
