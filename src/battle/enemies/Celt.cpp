/*
 * Answers two animation events on top of those the base enemy hooks: one sends bolts at up to
 * three heroes and starts the cast cooldown, the other deals a critical blow at once, with no
 * target named.
 */
#include "Celt.h"

#include "Animator.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Projectile.h"

namespace {
constexpr std::size_t castTargets = 3;
constexpr double castSeconds = 2;
constexpr double furySeconds = 1.35;
// The near hand the celt casts from, on its rig.
constexpr QPointF castHand{-40, -72};
} // namespace

void Celt::spawnCelt2Fx()
{
    const QPointF from = rigPoint(castHand);
    const auto heroes = BattleEffects::pickHeroes(castTargets);
    if (!fx.isEmpty()) BattleEffects::spawnAt(fx[0], root(), from, castSeconds);
    for (Unit* hero : heroes) {
        // Later effects are skipped when the list is too short; without a third entry no bolt is
        // launched, though the cooldown below still starts.
        if (fx.size() > 1) spawnAimed(fx[1], from, hero->worldPosition() - from, castSeconds);
        if (fx.size() > 2) critShot(fx[2], from, hero);
    }
    start(blockSkillCast(), "blockSkillCast");
}

void Celt::spawnCelt3CritFx()
{
    if (fx.size() > 3) spawnOnSelf(fx[3], furySeconds);
    dealCritDamage(nullptr);
}

Celt::Celt(QObject* parent) : Enemy(parent) {}

void Celt::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("spawnCelt2Fx", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        spawnCelt2Fx();
    });
    animator->on("spawnCelt3CritFx", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        spawnCelt3CritFx();
    });
}
