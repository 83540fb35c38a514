/*
 * Turns animation events into arrows and settles what an arrow does when it strikes. The target is
 * picked as the arrow is loosed; dealDamage works on the enemy handed to it, while the aimed shot
 * reads activeSkillTarget, so fireActiveSkillProjectile has to run before active_skill. Two timed
 * changes, critInc on her critical multiplier and precisionMod on the critical chance of up to
 * three heroes, are kept as members so that the same objects can be taken off again by a waiting
 * routine, by a fall or by her destruction.
 */
#include "Celeste.h"

#include "Animator.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "Projectile.h"
#include "StatusFxFactory.h"

#include <cmath>

namespace {

constexpr int shotSkill = 2;
constexpr int echoSkill = 3;
constexpr int splitSkill = 4;
constexpr int precisionSkill = 5;
constexpr int companions = 2;
// The nocked arrow's point on her rig, where a shot leaves the bow.
constexpr QPointF arrowPoint{116, -108};

} // namespace

Celeste::Celeste(QObject* parent) : Hero(parent) {}

Celeste::~Celeste() = default;

void Celeste::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    hookShooterEvents([this](int type) { fireProjectile(type); }, [this] { passive_skill(); });
    animator->on("fireCritProjectile", lifetime(),
                 [this](const engine::AnimationEvent&) { fireCritProjectile(); });
    animator->on("fireActiveSkillProjectile", lifetime(),
                 [this](const engine::AnimationEvent&) { fireActiveSkillProjectile(); });
}

QPointF Celeste::arrowRig() const
{
    return rigPoint(arrowPoint);
}

void Celeste::fireProjectile(int type)
{
    if (!GameLoop::enemiesVisible) return;
    Projectile* shot = shoot(type == 1 ? arrowPrefab1 : arrowPrefab2, arrowRig(), randomEnemy());
    if (shot) shot->attackType = type == 1 ? Projectile::AttackType::normal : Projectile::AttackType::normal2;
}

void Celeste::fireCritProjectile()
{
    if (GameLoop::enemiesVisible) shoot(critArrowPrefab, arrowRig(), randomEnemy());
}

void Celeste::fireActiveSkillProjectile()
{
    if (!GameLoop::enemiesVisible) return;
    Unit* enemy = randomEnemy();
    activeSkillTarget = enemy;
    if (Projectile* shot = shoot(arrowPrefab1, arrowRig(), enemy))
        shot->attackType = Projectile::AttackType::activeSkill;
}

void Celeste::dealDamage(Unit* t)
{
    // The miss roll comes first, so a missed arrow neither counts for the echo nor splits.
    if (engine::Random::game().value() <= miss || !t) return;
    // The echo counts the hits on the enemy this arrow struck.
    target = t;
    if (learned(echoSkill) && phase == 0) echo();
    // Rolled before the damage is dealt, so an arrow that the enemy dodges can still split.
    if (learned(splitSkill) && engine::Random::game().value() <= skill(splitSkill)->x &&
        Enemy::enemies.size() > 1)
        fireSplitBolt(t);
    if (t->takeDamage(this, Damage(), damageType, false)) return;
    healBy(cappedLeech(Damage()));
    Globals::Events::OnDealDamage.emit(Damage());
}

// Takes the first other enemy in list order, not the nearest, and starts the bolt from the enemy
// just struck.
void Celeste::fireSplitBolt(Unit* from)
{
    Unit* next = nullptr;
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy != from) {
            next = enemy;
            break;
        }
    if (!next) return;
    if (Projectile* shot = shoot(arrowPrefab1, from->worldPosition(), next))
        shot->attackType = Projectile::AttackType::splitBolt;
}

// Counts hits in a row on one enemy. Hit 1 resets, hit 2 only counts, hit 3 adds the modifier and
// starts the countdown, and hits 6, 9 and so on add a stack up to floor(y). With x = 1.5 the
// multiplier is 1.5 times its value at one stack and 3 times at two.
void Celeste::echo()
{
    const Skill* resonance = skill(echoSkill);
    if (!echoTarget || echoTarget != target) {
        stacks = 1;
        hits = 1;
        echoTarget = target;
        dropEcho();
        return;
    }
    const int h = hits;
    hits = h + 1;
    if (h == 2) {
        const double factor = resonance->x;
        critInc = Property::makeMod(
            [this, factor](float& f, double&) { f = static_cast<float>(f * factor * stacks); });
        getAttackCritMult().addMod(critInc);
        start(echo_countdown(echoTarget), "echo_countdown");
    } else if ((h + 1) % 3 == 0) {
        if (stacks < static_cast<int>(std::floor(resonance->y))) ++stacks;
        // The modifier reads stacks when it is applied, so a changed count shows only after the
        // modifiers run again.
        getAttackCritMult().applyAllMods();
    }
}

void Celeste::dropEcho()
{
    if (critInc) getAttackCritMult().removeMod(critInc);
    critInc = nullptr;
}

engine::Routine Celeste::echo_countdown(QPointer<Unit> t)
{
    co_await engine::Seconds{skill(echoSkill)->z};
    // Clearing echoTarget makes the next hit on the same enemy start again from one.
    if (t && t->Health() > 0) {
        dropEcho();
        echoTarget = nullptr;
    }
}

void Celeste::active_skill(int)
{
    if (GameLoop::enemiesVisible && phase == 0) buckshot();
}

void Celeste::buckshot()
{
    Unit* enemy = activeSkillTarget;
    if (!enemy || enemy->Health() <= 0) return;
    const double x = skill(shotSkill)->x;
    const bool skillCrit = engine::Random::game().value() <= skillCritChance;
    const double mult = skillCrit ? static_cast<double>(SkillCritMult()) : 1.0;
    // The blow carries her critical multiplier but the heal below does not: with damage 100,
    // multiplier 2, x 1.5 and no skill critical, it strikes for 300 and heals from 150.
    enemy->takeDamage(this, Damage() * static_cast<double>(AttackCritMult()) * mult * x, damageType, false);
    // Heal and stun come whether or not the enemy dodged.
    healBy(cappedLeech(Damage() * mult * x));
    if (enemy->Health() > 0) StatusFxFactory::MakeStatusFx(enemy, StatusFxType::Stunned, stunSeconds, 0);
}

void Celeste::passive_skill()
{
    if (phase == 0) start(precision(), "precision");
}

engine::Routine Celeste::precision()
{
    Skill* focus = skill(precisionSkill);
    const double gain = focus->x;
    precisionMod = Property::makeMod([gain](float& f, double&) { f = static_cast<float>(f * (1 + gain)); });
    sharpened = {this};
    for (const auto& unit : playerHeroes) {
        // She is already in the list, so the loop stops at three entries: herself and the first
        // two others.
        if (static_cast<int>(sharpened.size()) > companions) break;
        if (unit && unit != this) sharpened.emplace_back(unit);
    }
    for (const auto& unit : sharpened)
        unit->getAttackCritChance().addMod(precisionMod);
    // Hero::IsSkillCast refuses while the skill in slot 5 is active.
    focus->active = true;
    co_await engine::Seconds{focus->y};
    endPrecision();
}

// A companion may be gone by now, hence the check on each entry. Clearing the list and the
// modifier makes a second call harmless.
void Celeste::endPrecision()
{
    for (const auto& unit : sharpened)
        if (unit && precisionMod) unit->getAttackCritChance().removeMod(precisionMod);
    sharpened.clear();
    precisionMod = nullptr;
    if (Skill* focus = skill(precisionSkill)) focus->active = false;
}

// A fall stops the routines before this runs, so their own clean-up is not reached and has to
// happen here.
void Celeste::endTimedEffects()
{
    dropEcho();
    echoTarget = nullptr;
    endPrecision();
}

void Celeste::onDestroy()
{
    endTimedEffects();
    Hero::onDestroy();
}
