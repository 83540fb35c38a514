/*
 * Runs a melee fighter who builds up damage on an enemy and lowers its physical entries. Critical
 * hits open and raise a count per enemy, and plain hits use that count while its window lasts. A
 * plain hit may also reach an enemy standing behind the closest one. The active thrust and the
 * passive both add defence modifiers, but keep them in separate helpers: overlapping thrusts end
 * one by one, the passive ends as a whole. endTimedEffects() clears the counts and both helpers.
 */
#include "Borgia.h"

#include "Animator.h"
#include "Collider.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"

#include <cmath>

namespace {

constexpr int breakSkill = 2;
constexpr int poisonStackSkill = 3;
constexpr int prodSkill = 4;
constexpr int crippleSkill = 5;
const std::vector<std::string> physicalEntries{"Melee.Physical", "Ranged.Physical"};

} // namespace

Borgia::Borgia(QObject* parent) : Hero(parent) {}

Borgia::~Borgia() = default;

void Borgia::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    animator->on("passive_skill", lifetime(), [this](const engine::AnimationEvent&) { passive_skill(); });
}

void Borgia::dealDamage(Unit* t)
{
    // Uses the given unit if there is one and falls back on the closest enemy; the critical
    // version below takes the closest in any case.
    if (!t) t = getClosestOpponent();
    if (engine::Random::game().value() <= miss || !t) return;
    double amount = Damage();
    if (learned(poisonStackSkill) && phase == 0)
        amount = std::max(1, stacks.count(t)) * skill(poisonStackSkill)->x * Damage();
    // The answer is kept because the reach-through below is rolled even when this blow was
    // refused, while heal and event are not.
    const bool refused = t->takeDamage(this, amount, damageType, false);
    if (!refused) healBy(cappedLeech(amount));
    if (learned(prodSkill) && engine::Random::game().value() <= skill(prodSkill)->x && phase == 0) prod();
    if (!refused) Globals::Events::OnDealDamage.emit(Damage());
}

void Borgia::prod()
{
    // With a single enemy listed there is nobody behind it to reach.
    if (Enemy::enemies.size() < 2) return;
    Unit* nearest = getClosestOpponent();
    auto* box = nearest && nearest->node() ? nearest->node()->findChild<engine::Collider*>() : nullptr;
    if (!box) return;
    const QPointF centre = box->centre();
    const QSizeF size = box->property("size").toSizeF();
    // With a centre of (100, 40) and a size of 20 by 60, the area starts at (110, 70), is
    // prodReach wide and ends at y = 130.
    const double top = centre.y() + size.height() / 2;
    // From the box's far top corner, reaching further out and further up.
    const QRectF area(centre.x() + size.width() / 2, top, prodReach, size.height());
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy || enemy == nearest || enemy->Health() <= 0) continue;
        // Tests the enemy's position as a point, not its box. The first living match in list order
        // takes y times his damage, and the search stops there.
        if (area.contains(enemy->worldPosition())) {
            enemy->takeDamage(this, Damage() * skill(prodSkill)->y, damageType, false);
            return;
        }
    }
}

void Borgia::dealCritDamage(Unit*)
{
    if (engine::Random::game().value() <= miss) return;
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    const double plain = Damage() * static_cast<double>(AttackCritMult());
    double amount = plain;
    if (!learned(poisonStackSkill)) {
        if (enemy->takeDamage(this, amount, damageType, true)) return;
    } else {
        const Skill* stack = skill(poisonStackSkill);
        if (stacks.has(enemy)) {
            // Raised before it is read, so this hit already gains from the new count. If it then
            // reads 3, x = 1.2 and a plain crit of 100 make 360.
            stacks.raise(enemy, static_cast<int>(std::floor(stack->y)));
            amount = stack->x * stacks.count(enemy) * plain;
        } else {
            // The first critical hit only opens the count; its own amount stays plain.
            start(ferocity(enemy));
        }
        enemy->takeDamage(this, amount, damageType, true);
    }
    healBy(cappedLeech(amount));
    Globals::Events::OnCrit.emit(0);
    Globals::Events::OnDealDamage.emit(plain);
}

// The guarded pointer covers an enemy destroyed during the wait. The window closes z seconds after
// it opened, however often the count was raised.
engine::Routine Borgia::ferocity(QPointer<Unit> gj)
{
    stacks.open(gj);
    co_await engine::Seconds{skill(poisonStackSkill)->z};
    stacks.close(gj);
}

void Borgia::active_skill(int)
{
    if (GameLoop::enemiesVisible && phase == 0) start(jab());
}

engine::Routine Borgia::jab()
{
    // Guarded because the blow below may destroy the enemy, and the pointer is used again after
    // it.
    QPointer<Unit> enemy = getClosestOpponent();
    if (!enemy) co_return;
    const double critBlow = Damage() * static_cast<double>(AttackCritMult());
    const bool skillCrit = engine::Random::game().value() <= skillCritChance;
    const double mult = skillCrit ? static_cast<double>(SkillCritMult()) : 1.0;
    // Deals double the critical blow, but heals from the single one: damage of 50 with a
    // multiplier of 2 and no skill crit deals 200 and heals from 100.
    enemy->takeDamage(this, critBlow * mult * 2, damageType, true);
    healBy(cappedLeech(critBlow * mult));
    // A fallen or vanished enemy gets no armour break, and the routine ends without waiting.
    if (!enemy || enemy->Health() <= 0) co_return;
    const double factor = skill(breakSkill)->x;
    // Each thrust's break is its own: a second thrust, or the first enemy's fall, leaves the others be.
    const Property::Mod broken =
        Property::makeMod([factor](float& f, double&) { f = static_cast<float>(f * factor); });
    armourBreaks.add(enemy, physicalEntries, broken);
    co_await engine::Seconds{skill(breakSkill)->y};
    // Passes its own modifier, so breaks from other thrusts stay until their own time is up.
    armourBreaks.remove(broken);
}

void Borgia::passive_skill()
{
    if (phase == 0) start(cripple(), "cripple");
}

engine::Routine Borgia::cripple()
{
    Skill* weaken = skill(crippleSkill);
    weaken->active = true;
    const double factor = weaken->x;
    // One modifier serves the melee enemies present now: with x = 0.8 an entry of 0.5 becomes 0.4.
    defDec = Property::makeMod([factor](float& f, double&) { f = static_cast<float>(f * factor); });
    for (const auto& enemy : Enemy::enemies)
        if (enemy && enemy->damageType.starts_with("Melee")) crippled.add(enemy, physicalEntries, defDec);
    co_await engine::Seconds{weaken->y};
    endCripple();
}

// Works without a running effect too; the helper is emptied before the field is cleared.
void Borgia::endCripple()
{
    crippled.remove();
    defDec = nullptr;
    if (Skill* weaken = skill(crippleSkill)) weaken->active = false;
}

void Borgia::endTimedEffects()
{
    stacks.clear();
    // Called without a modifier, unlike in jab(), to lift the breaks of all thrusts at once.
    armourBreaks.remove();
    endCripple();
}

void Borgia::onDestroy()
{
    endTimedEffects();
    Hero::onDestroy();
}
