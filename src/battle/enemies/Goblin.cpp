#include "Goblin.h"

#include "Animator.h"

#include "BattleEffects.h"

namespace {
constexpr int growthTargets = 3;
constexpr double growthSeconds = 1.5;
// Where the chief's cast comes up, on its rig: the ground just before it, on its weapon's side, so
// that the growth heaves up between it and the heroes.
constexpr QPointF castGround{40, 0};
} // namespace

Goblin::Goblin(QObject* parent) : Enemy(parent) {}

void Goblin::spawnGoblinGrowth()
{
    if (!fx.isEmpty()) BattleEffects::spawnAt(fx[0], root(), rigPoint(castGround), growthSeconds);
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
