#include "Goblin.h"

#include "Animator.h"

#include "BattleEffects.h"

namespace {
constexpr int growthTargets = 3;
constexpr double growthSeconds = 1.5;
// The near hand the chief casts from, on its rig: the growth sprouts there.
constexpr QPointF castHand{-44, -52};
} // namespace

Goblin::Goblin(QObject* parent) : Enemy(parent) {}

void Goblin::spawnGoblinGrowth()
{
    if (!fx.isEmpty()) BattleEffects::spawnAt(fx[0], root(), rigPoint(castHand), growthSeconds);
    for (Unit* hero : BattleEffects::pickHeroes(growthTargets)) {
        dealCritDamage(hero);
        if (fx.size() > 1) BattleEffects::spawnAt(fx[1], root(), hero->worldPosition(), growthSeconds);
    }
    start(blockSkillCast(), "blockSkillCast");
}

void Goblin::HideHealthbar()
{
    if (uiContainer) uiContainer->setVisible(false);
}

void Goblin::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("spawnGoblinGrowth", lifetime(),
                 [this](const engine::AnimationEvent&) { spawnGoblinGrowth(); });
    animator->on("HideHealthbar", lifetime(), [this](const engine::AnimationEvent&) { HideHealthbar(); });
}
