/*
 * Fires pistol bullets on animation events and applies the volley's damage directly to the enemy
 * last aimed at. fireProjectile has to run first, since it sets the target that akimbo strikes;
 * akimboCount carries the count from one volley shot to the next.
 */
#include "Elaine.h"

#include "Animator.h"

#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "Projectile.h"
#include "StatusFxFactory.h"

namespace {
constexpr int volleySkill = 2;
// The levelled pistol's muzzle on her rig, where the smoke of a shot puffs.
constexpr QPointF muzzle{109, -114};
} // namespace

Elaine::Elaine(QObject* parent) : Hero(parent) {}

Elaine::~Elaine() = default;

void Elaine::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    hookShooterEvents([this](int type) { fireProjectile(type); }, [this] { passive_skill(); });
}

void Elaine::fireProjectile(int type)
{
    if (!GameLoop::enemiesVisible) return;
    Unit* enemy = randomEnemy();
    target = enemy;
    if (!enemy || type < 1 || type > 4) return;
    // Types 3 and 4 share a bullet; only type 4 is marked as the active skill.
    const QString& prefab = type == 1 ? bullet1 : type == 2 ? bullet2 : bulletCrit;
    Projectile* shot = shoot(prefab, rigPoint(muzzle), enemy);
    if (!shot) return;
    // The first pistol's bullet flies unturned; the others point along their flight.
    if (type == 1 && shot->node()) shot->node()->setRotation(0);
    if (type == 4) shot->attackType = Projectile::AttackType::activeSkill;
}

void Elaine::active_skill(int)
{
    if (GameLoop::enemiesVisible && phase == 0) akimbo();
}

void Elaine::akimbo()
{
    if (!target || target->Health() <= 0) {
        // A lost target breaks the pair, so the next shot that finds an enemy counts as the first.
        akimboCount = 0;
        return;
    }
    // The first shot makes the count 1; the second makes it 2, which resets it to 0 and stuns. The
    // count does not follow the enemy, so the two shots may strike different ones and the stun
    // goes to the second.
    ++akimboCount;
    const Skill* volley = skill(volleySkill);
    const double amount = Damage() * static_cast<double>(AttackCritMult()) * volley->x;
    target->takeDamage(this, amount, damageType, true);
    if (akimboCount > 1) {
        akimboCount = 0;
        if (target && target->Health() > 0 && !target->affected)
            StatusFxFactory::MakeStatusFx(target, StatusFxType::Stunned, static_cast<float>(volley->y), 0);
    }
    // Sent even when the enemy dodged, because the answer of takeDamage is not read.
    Globals::Events::OnDealDamage.emit(amount);
}
