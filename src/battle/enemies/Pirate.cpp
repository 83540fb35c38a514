/*
 * On its animation event, launches a hook at each picked hero from one point on the rig, with the
 * pirate as source, then starts blockSkillCast.
 */
#include "Pirate.h"

#include "Animator.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Projectile.h"

namespace {
constexpr std::size_t pirateCastTargets = 3;
// The hand holding the coiled hook, on the rig.
constexpr QPointF hookHand{-36, -32};
} // namespace

void Pirate::spawnPirateHooks()
{
    const QPointF from = rigPoint(hookHand);
    for (Unit* hero : BattleEffects::pickHeroes(pirateCastTargets)) {
        // Leaves the loop but not the method, so blockSkillCast still starts when nothing can be
        // launched.
        if (fx.isEmpty() || !root()) break;
        Projectile* hook = Projectile::launch(fx[0], root()->parentItem(), from, hero);
        // Damage and its type are not set here, so they stay as launch left them.
        if (hook) hook->setSource(this);
    }
    start(blockSkillCast(), "blockSkillCast");
}

Pirate::Pirate(QObject* parent) : Enemy(parent) {}

void Pirate::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("spawnPirateHooks", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        spawnPirateHooks();
    });
}
