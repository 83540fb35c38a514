/*
 * Shoots a bolt chosen by the number in the animation event, and resolves a critical hit on the
 * enemy that is handed in. The base class's dealCritDamage event passes null, so that call ends at
 * the first check and the hit needs a caller that names the enemy.
 */
#include "Edith.h"

#include "Animator.h"
#include "Random.h"

#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "Projectile.h"
#include "StatusFxFactory.h"

#include <cmath>

namespace {
constexpr int bleedSkill = 3;
// The loaded bolt's point on her rig, where a shot leaves the crossbow.
constexpr QPointF boltPoint{124, -114};
} // namespace

Edith::Edith(QObject* parent) : Hero(parent) {}

Edith::~Edith() = default;

void Edith::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    hookShooterEvents([this](int type) { fireProjectile(type); }, [this] { passive_skill(); });
}

void Edith::fireProjectile(int type)
{
    // Types 1, 2 and 3 pick the plain, critical and cast bolt; other numbers shoot nothing.
    if (!GameLoop::enemiesVisible || type < 1 || type > 3) return;
    const QString& prefab = type == 1 ? arrowNormal : type == 2 ? arrowCrit : arrowCast;
    shoot(prefab, rigPoint(boltPoint), randomEnemy());
}

void Edith::dealCritDamage(Unit* t)
{
    if (!t || t->Health() <= 0) return;
    if (engine::Random::game().value() <= miss) return;
    const double amount = Damage() * static_cast<double>(AttackCritMult());
    if (t->takeDamage(this, amount, damageType, true)) return;
    // The heal is reckoned from the plain damage, not from the critical amount.
    healBy(cappedLeech(Damage()));
    if (learned(bleedSkill) && !t->affected && t->Health() > 0) {
        const Skill* bleed = skill(bleedSkill);
        // Set before the routine starts, as each tick reads it. With damage 200, x = 0.1 and y =
        // 3.5, three ticks take 20 each, while the bleeding mark stays for 3.5 seconds.
        setDamageOverTime(Damage() * bleed->x);
        start(dealDamageOverTime(this, t, std::string(pureDamage), static_cast<int>(std::floor(bleed->y))));
        StatusFxFactory::MakeStatusFx(t, StatusFxType::Bleeding, static_cast<float>(bleed->y), 0);
    }
    Globals::Events::OnCrit.emit(0);
    Globals::Events::OnDealDamage.emit(amount);
}
