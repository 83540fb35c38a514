/*
 * Two animation events drive his special blows. The cast walks the hero list itself and hits the
 * active ones at once, while the critical blow picks one active hero at random and aims both slash
 * and shot at it from the sword arm. A short effect list costs the visuals or the shot, but not
 * the cast's damage.
 */
#include "Mordred.h"

#include "Animator.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Projectile.h"

namespace {
constexpr double auraSeconds = 1;
constexpr double slashSeconds = 2;
constexpr const char* reelState = "Take Damage";
// His sword arm, where the wave leaves, on the rig.
constexpr QPointF swordArm{80, -120};
} // namespace

void Mordred::SpawnCastFx()
{
    if (fx.size() > 1) spawnOnSelf(fx[1], auraSeconds);
    // A copy, so the loop stays valid should a blow change the shared list.
    const auto heroes = playerHeroes;
    for (const auto& hero : heroes) {
        if (!hero || !hero->active) continue;
        dealCritDamage(hero);
        // A hero the blow felled keeps falling; only the standing reel.
        if (hero && hero->active && hero->animator && hero->animator->hasState(reelState))
            hero->animator->play(reelState);
    }
    start(blockSkillCast(), "blockSkillCast");
}

void Mordred::SpawnCritFx()
{
    const auto heroes = BattleEffects::pickHeroes(1);
    if (heroes.empty()) return;
    Unit* hero = heroes.front();
    const QPointF from = rigPoint(swordArm);
    // Target minus start gives the direction: from (1, 1) to a hero at (4, 0) it is (3, -1).
    if (!fx.isEmpty()) spawnAimed(fx[0], from, hero->worldPosition() - from, slashSeconds);
    if (fx.size() > 2) critShot(fx[2], from, hero);
}

Mordred::Mordred(QObject* parent) : Enemy(parent) {}

void Mordred::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("SpawnCastFx", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        SpawnCastFx();
    });
    animator->on("SpawnCritFx", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        SpawnCritFx();
    });
}
