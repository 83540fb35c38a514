/*
 * Drives a thrower: animation events launch balls at random enemies, and the damage methods act on
 * the unit handed to them rather than seeking one. Critical hits open and raise a count per enemy,
 * which multiplies later plain and critical damage until its window closes. The active skill burns
 * one enemy and stuns a neighbour, while the passive puts a shared modifier on the melee enemies'
 * magic entries. Counts and modifiers live in two helper objects, which endTimedEffects() empties.
 */
#include "Balrog.h"

#include "Animator.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"
#include "StatusFxFactory.h"

#include <cmath>

namespace {

constexpr int orbSkill = 2;
constexpr int stackSkill = 3;
constexpr int subdueSkill = 5;
constexpr double burnSeconds = 4;
const std::vector<std::string> magicEntries{"Melee.Magic", "Ranged.Magic"};
// Where the balls leave his rig: the three flames of the far hand, the near hand's flame, and the
// fireball held high for the critical throw.
constexpr std::array<QPointF, 3> handFlames{{{63, -193}, {52, -206}, {74, -182}}};
constexpr QPointF nearFlame{-38, -96};
constexpr QPointF critBuildup{63, -199};
// The parts that hold them.
constexpr const char* farHand = "fireball";
constexpr const char* nearHand = "flame";

} // namespace

Balrog::Balrog(QObject* parent) : Hero(parent) {}

Balrog::~Balrog() = default;

void Balrog::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    hookShooterEvents([this](int type) { fireProjectile(type); }, [this] { passive_skill(); });
}

void Balrog::fireProjectile(int type)
{
    // Each throw picks its own random enemy. Type 1 starts from one of the far hand's three
    // flames, type 2 from the near hand, type 3 is the critical ball; another type throws nothing.
    if (!GameLoop::enemiesVisible) return;
    Unit* enemy = randomEnemy();
    if (!enemy) return;
    // From the flame as the throw has carried it, not where it burns at rest.
    if (type == 1)
        shoot(pfxBallPrefab,
              posedPoint(farHand, handFlames[static_cast<std::size_t>(engine::Random::game().range(0, 3))]),
              enemy);
    else if (type == 2)
        shoot(pfxBallPrefab, posedPoint(nearHand, nearFlame), enemy);
    else if (type == 3)
        shoot(pfxCritBallPrefab, posedPoint(farHand, critBuildup), enemy);
}

void Balrog::dealDamage(Unit* t)
{
    if (engine::Random::game().value() <= miss || !t || t->Health() <= 0) return;
    // Without the stacking skill, or in a phase above 0, the hit is plain and ignores any count.
    if (!learned(stackSkill) || phase > 0) {
        if (t->takeDamage(this, Damage(), damageType, false)) return;
        // This heal alone has no cap.
        healBy(Damage() * static_cast<double>(lifeleech));
    } else {
        // An enemy with no count still counts as one, so x applies from the first hit. With x =
        // 1.2 and damage of 50, no stacks give 60 and three give 180.
        const double amount = std::max(1, stacks.count(t)) * skill(stackSkill)->x * Damage();
        if (t->takeDamage(this, amount, damageType, false)) return;
        healBy(cappedLeech(amount));
    }
    Globals::Events::OnDealDamage.emit(Damage());
}

void Balrog::dealCritDamage(Unit* t)
{
    if (engine::Random::game().value() <= miss || !t || t->Health() <= 0) return;
    const double plain = Damage() * static_cast<double>(AttackCritMult());
    // Only an enemy with an open count takes multiplied critical damage: x = 1.2, a count of 2 and
    // a plain crit of 100 make 240.
    if (learned(stackSkill) && stacks.has(t)) {
        const Skill* stack = skill(stackSkill);
        const int n = stacks.count(t);
        const double amount = stack->x * n * plain;
        if (t->takeDamage(this, amount, damageType, true)) return;
        healBy(cappedLeech(amount));
        // Raised after the blow, so the new count serves the next hit, and a refused blow raises
        // nothing. The step is rounded down: y = 1.8 passes 1.
        stacks.raise(t, static_cast<int>(std::floor(stack->y)));
    } else {
        // The first critical hit opens the window and itself lands plain. The routine is started
        // before the blow, so a refused one opens the window too.
        if (learned(stackSkill)) start(fervor(t));
        if (t->takeDamage(this, plain, damageType, true)) return;
        healBy(cappedLeech(plain));
    }
    Globals::Events::OnCrit.emit(0);
    Globals::Events::OnDealDamage.emit(plain);
}

// Holds a guarded pointer, as the enemy may be destroyed during the wait. The wait of z seconds
// runs from the first critical hit; later ones do not restart it here.
engine::Routine Balrog::fervor(QPointer<Unit> t)
{
    stacks.open(t);
    co_await engine::Seconds{skill(stackSkill)->z};
    stacks.close(t);
}

void Balrog::active_skill(int i)
{
    if (GameLoop::enemiesVisible && phase == 0) orb(i);
}

void Balrog::orb(int i)
{
    // The cast is unchecked, so it relies on randomEnemy() handing out nothing but Enemy objects.
    auto* enemy = static_cast<Enemy*>(randomEnemy());
    if (!enemy) return;
    target = enemy;
    // The neighbour is picked before the burn starts and may be missing; the burn then goes ahead
    // without a stun.
    Enemy* neighbour = enemy->GetClosestUnit(true);
    spawnFx(i == 1 ? activeFxBall1 : activeFxBall2, enemy->worldPosition(), burnSeconds);
    // The burn's strength is worked out from his damage at the cast and set before the routine
    // below starts.
    setDamageOverTime(skill(orbSkill)->x * Damage());
    start(dealDamageOverTime(this, enemy, std::string(pureDamage), burnTicks));
    if (neighbour)
        StatusFxFactory::MakeStatusFx(neighbour, StatusFxType::Stunned,
                                      static_cast<float>(skill(orbSkill)->y), 0);
}

void Balrog::passive_skill()
{
    if (phase == 0) start(subdue(), "subdue");
}

engine::Routine Balrog::subdue()
{
    Skill* weaken = skill(subdueSkill);
    weaken->active = true;
    const double factor = weaken->x;
    // Scales the entries for melee and ranged magic: with x = 0.5 an entry of 0.8 becomes 0.4.
    // Only melee enemies present now receive it.
    const auto mod = Property::makeMod([factor](float& f, double&) { f = static_cast<float>(f * factor); });
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->damageType.starts_with("Melee")) weakened.add(enemy, magicEntries, mod);
    co_await engine::Seconds{weaken->y};
    endSubdue();
}

// Shared by the time-out and the early end, so the modifiers and the active flag are always reset
// together.
void Balrog::endSubdue()
{
    weakened.remove();
    if (Skill* weaken = skill(subdueSkill)) weaken->active = false;
}

void Balrog::endTimedEffects()
{
    // Drops the counts still open, whatever is left of their windows.
    stacks.clear();
    endSubdue();
}

void Balrog::onDestroy()
{
    endTimedEffects();
    Hero::onDestroy();
}
