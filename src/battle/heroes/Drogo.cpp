/*
 * Strikes the closest enemy on animation events and keeps two separate sets of modifiers on
 * himself. Plain hits feed the frenzy, counted through target, hits and stacks, and critical hits
 * leave that count alone. The active skill runs as a routine of blows and an execution, and a kill
 * grants a damage boost for a time. The boost ends with its timer, a fall or his destruction; the
 * frenzy ends when a plain hit finds another enemy or he is destroyed, so it outlasts a fall.
 */
#include "Drogo.h"

#include "Animator.h"
#include "Loop.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"

#include <cmath>

namespace {

constexpr int drogoExecuteSkill = 2;
constexpr int berserkSkill = 3;
constexpr int frenzySkill = 4;
constexpr double arcSeconds = 0.5;
constexpr double shockwaveSeconds = 1.5;
constexpr double whirlwindSeconds = 4;
// Where the effects show, on his rig: the arc before him, the shockwave at his feet.
constexpr QPointF arcPoint{120, -90};
constexpr QPointF feet{60, 0};

} // namespace

Drogo::Drogo(QObject* parent) : Hero(parent) {}

Drogo::~Drogo() = default;

void Drogo::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    // An event without an argument counts as 0, which normalAttack02Ph01 takes as a battle hit.
    auto arg = [](const engine::AnimationEvent& e) { return e.hasArgument() ? e.intArgument() : 0; };
    animator->on("normalAttack02Ph01", lifetime(),
                 [this, arg](const engine::AnimationEvent& e) { normalAttack02Ph01(arg(e)); });
    animator->on("ambushShockwave", lifetime(),
                 [this, arg](const engine::AnimationEvent& e) { ambushShockwave(arg(e)); });
    animator->on("WhirlwindFx", lifetime(),
                 [this, arg](const engine::AnimationEvent& e) { WhirlwindFx(arg(e)); });
    animator->on("passive_skill", lifetime(), [this](const engine::AnimationEvent&) { passive_skill(); });
}

void Drogo::normalAttack02Ph01(int isShowcase)
{
    spawnFx(normalAttack02Arc, rigPoint(arcPoint), arcSeconds);
    // The showcase's figure is no Drogo: it draws its own arc (ShowcasePose), and this hit is the
    // battle's.
    if (!isShowcase) dealDamage(nullptr);
}

void Drogo::ambushShockwave(int)
{
    spawnFx(activeSkillFx, rigPoint(feet), shockwaveSeconds);
}

void Drogo::WhirlwindFx(int)
{
    spawnFx(activeSkillFx, rigPoint(feet), whirlwindSeconds);
}

// Safe to call with no frenzy running: each modifier is removed only if it is held, and both are
// then cleared.
void Drogo::dropFrenzy()
{
    if (arInc) getAttackRate().removeMod(arInc);
    if (critChanceInc) getAttackCritChance().removeMod(critChanceInc);
    arInc = nullptr;
    critChanceInc = nullptr;
}

void Drogo::dealDamage(Unit*)
{
    if (engine::Random::game().value() <= miss) return;
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    if (learned(frenzySkill)) {
        const Skill* frenzy = skill(frenzySkill);
        // The first hit on an enemy sets the count to 1, the second only counts, and the third
        // adds both modifiers at one stack. Hits 6, 9 and so on add a stack until floor(z).
        if (!target || target != enemy) {
            stacks = 1;
            hits = 1;
            target = enemy;
            dropFrenzy();
        } else {
            const int h = hits;
            hits = h + 1;
            if (phase == 0 && h == 2) {
                const double rate = frenzy->x;
                const double chance = frenzy->y;
                // The bonus is added up before it multiplies: a rate of 0.1 gives 1.1 times at one
                // stack and 1.2 times at two.
                arInc = Property::makeMod(
                    [this, rate](float& f, double&) { f = static_cast<float>(f * (1 + rate * stacks)); });
                critChanceInc = Property::makeMod(
                    [this, chance](float& f, double&) { f = static_cast<float>(f * (1 + chance * stacks)); });
                getAttackRate().addMod(arInc);
                getAttackCritChance().addMod(critChanceInc);
            } else if (phase == 0 && (h + 1) % 3 == 0) {
                if (stacks < static_cast<int>(std::floor(frenzy->z))) ++stacks;
                // Both modifiers read stacks when they are applied, so they must run again after
                // it changes.
                getAttackRate().applyAllMods();
                getAttackCritChance().applyAllMods();
            }
        }
    }
    // The hit has already been counted, so a dodged one still feeds the frenzy.
    if (enemy->takeDamage(this, Damage(), damageType, false)) return;
    // This heal alone has no cap.
    healBy(Damage() * static_cast<double>(lifeleech));
    Globals::Events::OnDealDamage.emit(Damage());
}

void Drogo::dealCritDamage(Unit*)
{
    if (engine::Random::game().value() <= miss) return;
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    const double plain = Damage() * static_cast<double>(AttackCritMult());
    // Below the share y of his health the blow grows with whole tenths lost. At 35 of 100 health,
    // 6.5 tenths round down to 6, and x = 0.5 makes the blow three times the plain one. A dodge is
    // not looked at here, and the heal and the event below keep to the plain amount.
    if (learned(berserkSkill) && health < MaxHealth() * skill(berserkSkill)->y) {
        const double lostTenths = std::floor((1 - health / MaxHealth()) * 10);
        enemy->takeDamage(this, plain * lostTenths * skill(berserkSkill)->x, damageType, true);
    } else if (enemy->takeDamage(this, plain, damageType, true)) {
        return;
    }
    healBy(cappedLeech(plain));
    Globals::Events::OnCrit.emit(0);
    Globals::Events::OnDealDamage.emit(plain);
}

void Drogo::active_skill(int)
{
    if (GameLoop::enemiesVisible && phase == 0) start(ambush(), "ambush");
}

engine::Routine Drogo::ambush()
{
    QPointer<Unit> enemy = getClosestOpponent();
    if (!enemy) co_return;
    const double blow = Damage() * static_cast<double>(AttackCritMult());
    // The enemy is checked before each blow, because the one before may have felled it or removed
    // it.
    for (int k = 0; k < flurryBlows && enemy && enemy->Health() > 0; ++k) {
        enemy->takeDamage(this, blow, damageType, false);
        healBy(cappedLeech(blow));
    }
    if (!enemy) co_return;
    const Skill* execution = skill(drogoExecuteSkill);
    if (auto* foe = qobject_cast<Enemy*>(enemy.data()))
        foe->execute(execution->x * foe->MaxHealth());
    else
        enemy->setHealth(enemy->Health() - execution->x * enemy->MaxHealth());
    // An enemy that survives the execution ends the skill without a boost.
    if (enemy && enemy->Health() > 0) co_return;
    // Removes a boost still running from an earlier kill, so that two do not multiply.
    endBoost();
    const double factor = execution->y;
    damageBoost = Property::makeMod([factor](float&, double& d) { d *= factor; });
    getDamage().addMod(damageBoost);
    co_await engine::Seconds{execution->z};
    endBoost();
}

void Drogo::endBoost()
{
    if (damageBoost) getDamage().removeMod(damageBoost);
    damageBoost = nullptr;
}

void Drogo::passive_skill()
{
    if (phase == 0) start(howl(), "howl");
}

engine::Routine Drogo::howl()
{
    co_await engine::NextFrame{};
}

// A fall stops ambush during its wait, so the boost it would have ended is taken off here.
void Drogo::endTimedEffects()
{
    endBoost();
}

void Drogo::onDestroy()
{
    endTimedEffects();
    dropFrenzy();
    Hero::onDestroy();
}
