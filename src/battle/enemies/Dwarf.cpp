/*
 * Turns three animation events into critical attacks: a blow with no target named, a shout that
 * hits up to three heroes directly, and a throw whose damage travels on projectiles.
 */
#include "Dwarf.h"

#include "Animator.h"
#include "Random.h"

#include "BattleEffects.h"
#include "Projectile.h"

namespace {
constexpr std::size_t castTargets = 3;
constexpr double fxSeconds = 2;
// The raider's throwing axe head, on its rig.
constexpr QPointF axeHead{90, -145};
} // namespace

void Dwarf::spawnCritFx()
{
    if (!fx.isEmpty()) spawnOnSelf(fx[0], fxSeconds);
    dealCritDamage(nullptr);
}

void Dwarf::dwarfCast()
{
    const auto heroes = BattleEffects::pickHeroes(castTargets);
    if (fx.size() > 1) spawnOnSelf(fx[1], fxSeconds);
    // These blows land even when no effect is listed. This cast does not start blockSkillCast, so
    // it raises no further canCast trigger.
    for (Unit* hero : heroes)
        dealCritDamage(hero);
}

void Dwarf::vikingDwarfCast()
{
    const QPointF from = rigPoint(axeHead);
    for (Unit* hero : BattleEffects::pickHeroes(castTargets)) {
        // The aim is target minus origin, so the effect points from the axe head to this hero; the
        // damage rides on the separate shot below.
        if (fx.size() > 1) spawnAimed(fx[1], from, hero->worldPosition() - from, fxSeconds);
        if (fx.size() > 2) critShot(fx[2], from, hero);
    }
    start(blockSkillCast(), "blockSkillCast");
}

Dwarf::Dwarf(QObject* parent) : Enemy(parent) {}

void Dwarf::hookAnimationEvents()
{
    Enemy::hookAnimationEvents();
    if (!animator) return;
    animator->on("spawnCritFx", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        spawnCritFx();
    });
    animator->on("dwarfCast", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        dwarfCast();
    });
    animator->on("vikingDwarfCast", lifetime(), [this](const engine::AnimationEvent& e) {
        (void)e;
        vikingDwarfCast();
    });
}
