/*
 * Turns three animation events into a mage's attacks. The staff attack and the fire cast launch
 * projectiles that carry the mage as source, its damage type and the damage to deal, while the
 * falling spell deals its damage at once, without waiting for the effect. Both casts end by
 * starting blockSkillCast, whether or not a hero was found.
 */
#include "Mage.h"

#include "Animator.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Projectile.h"

namespace {
constexpr std::size_t mageCastTargets = 3;
constexpr double fallSeconds = 1;
// A falling spell shows this far above the hero, turned to fall straight down.
constexpr double fallHeight = 35;
constexpr double fallTurn = -90;
// The staff's head, where shots leave, on the rig.
constexpr QPointF staffHead{75, -235};
} // namespace

void Mage::mageAttack(int isCrit)
{
    Unit* hero = getClosestOpponent();
    // isCrit is an index as well as a flag: 0 launches fx[0] at plain damage, 1 launches fx[1]
    // with the multiplier, and a list too short for it means no shot.
    if (!hero || fx.size() <= isCrit || !root()) return;
    Projectile* shot = Projectile::launch(fx[isCrit], root()->parentItem(), rigPoint(staffHead), hero);
    if (!shot) return;
    shot->setSource(this);
    shot->dmgType = damageType;
    shot->damage = isCrit ? Damage() * static_cast<double>(AttackCritMult()) : Damage();
}

void Mage::mageCast()
{
    for (Unit* hero : BattleEffects::pickHeroes(mageCastTargets)) {
        if (fx.size() > 2) {
            const QPointF at = hero->worldPosition();
            // World y grows upward, so adding the height in units raises the start: at 100 pixels
            // a unit, 35 becomes 0.35.
            if (QQuickItem* fall = BattleEffects::spawnAt(
                    fx[2], root(), {at.x(), at.y() + fallHeight / Unit::pixelsPerUnit()}, fallSeconds))
                fall->setRotation(-fallTurn);
        }
        dealCritDamage(hero);
    }
    start(blockSkillCast(), "blockSkillCast");
}

void Mage::fireMageCast()
{
    const QPointF from = rigPoint(staffHead);
    // A count as large as the hero list leaves no active hero out.
    for (Unit* hero : BattleEffects::pickHeroes(Unit::playerHeroes.size())) {
        if (fx.size() <= 2 || !root()) break;
        Projectile* shot = Projectile::launch(fx[2], root()->parentItem(), from, hero);
        if (!shot) continue;
        shot->setSource(this);
        shot->dmgType = damageType;
        shot->damage = Damage() * static_cast<double>(AttackCritMult());
    }
    start(blockSkillCast(), "blockSkillCast");
}

Mage::Mage(QObject* parent) : Enemy(parent) {}

void Mage::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("mageAttack", lifetime(), [this](const engine::AnimationEvent& e) {
        mageAttack(e.hasArgument() ? e.intArgument() : 0);
    });
    animator->on("mageCast", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        mageCast();
    });
    animator->on("fireMageCast", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        fireMageCast();
    });
}
