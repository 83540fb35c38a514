/*
 * Runs a defender whose reactions hang on the blows he takes and whose effects run as timed
 * routines. takeDamage() lets the base class settle a blow, then throws part of it back while the
 * deflection is active and may start the critical-hit bonus. The active skill starts the taunt and
 * the deflection side by side, and an animation event starts the slow. Each routine sets its
 * state, waits, and calls its own end method, which endTimedEffects() also calls to stop things
 * early.
 */
#include "Atlas.h"

#include "Animator.h"
#include "Collider.h"
#include "Random.h"

#include "Enemy.h"
#include "GameLoop.h"
#include "Globals.h"
#include "HeroSkills.h"

namespace {

constexpr int deflectSkill = 2;
constexpr int thornSkill = 3;
constexpr int burstSkill = 4;
constexpr int slowSkill = 5;

} // namespace

Atlas::Atlas(QObject* parent) : Hero(parent) {}

Atlas::~Atlas() = default;

void Atlas::hookAnimationEvents()
{
    Hero::hookAnimationEvents();
    if (!animator) return;
    animator->on("passive_skill", lifetime(), [this](const engine::AnimationEvent&) { passive_skill(); });
}

void Atlas::dealDamage(Unit*)
{
    // The unit passed in is ignored; the blow goes to the closest enemy at this moment.
    if (engine::Random::game().value() <= miss) return;
    Unit* enemy = getClosestOpponent();
    if (!enemy) return;
    const double amount = Damage();
    if (!enemy->takeDamage(this, amount, damageType, false)) {
        healBy(cappedLeech(amount));
        Globals::Events::OnDealDamage.emit(amount);
    }
    // A dodged blow can still burst onto a neighbour.
    if (learned(burstSkill) && engine::Random::game().value() <= skill(burstSkill)->x && phase == 0)
        bang(enemy);
}

// Hits at most one further enemy: the first living one the circle query returns, not necessarily
// the closest. With z = 0.5 and damage of 80 it takes 40.
void Atlas::bang(Unit* nearest)
{
    auto* box = nearest->node() ? nearest->node()->findChild<engine::Collider*>() : nullptr;
    if (!box) return;
    // The circle is centred on the struck enemy, whose own collider can be among the results. That
    // is why fewer than two finds end the search, and why the loop skips that enemy.
    const auto found = engine::Collider::inCircle(box->centre(), skill(burstSkill)->y);
    if (found.size() < 2) return;
    for (engine::Collider* collider : found) {
        Unit* unit = collider->node() ? collider->node()->findChild<Enemy*>() : nullptr;
        if (!unit || unit == nearest || unit->Health() <= 0) continue;
        unit->takeDamage(this, Damage() * skill(burstSkill)->z, damageType, false);
        return;
    }
}

bool Atlas::takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit)
{
    if (Hero::takeDamage(source, damage, dmgType, isCrit)) return true;
    // A lethal blow throws nothing back and sharpens nothing.
    if (!active) return false;
    // Returns a share of the damage as it was passed in, in the attacker's own damage type: with x
    // = 0.3 a blow of 50 sends back 15.
    Skill* deflect = skill(deflectSkill);
    // The attacker may die of it inside its own swing; the enemy's death path copes with that.
    if (deflect->active && source && source->Health() > 0)
        source->takeDamage(this, deflect->x * damage, source->damageType, false);
    if (learned(thornSkill) && phase == 0 && !skill(thornSkill)->active) start(thorn(dmgType), "thorn");
    return false;
}

// Takes the type by value, as the routine may run on after the caller's string is gone.
engine::Routine Atlas::thorn(std::string incomingDmgType)
{
    Skill* sharpen = skill(thornSkill);
    if (sharpen->active || !incomingDmgType.starts_with("Melee")) co_return;
    // y is the chance: a roll above it leaves his critical hits as they are.
    if (engine::Random::game().value() > sharpen->y) co_return;
    sharpen->active = true;
    const double factor = sharpen->z;
    // With z = 1.5 a critical multiplier of 2 becomes 3. The modifier is kept in a field because
    // removal needs the very same one.
    thornMod = Property::makeMod([factor](float& f, double&) { f = static_cast<float>(f * factor); });
    getAttackCritMult().addMod(thornMod);
    co_await engine::Seconds{thornSeconds};
    endThorn();
}

// Can be called with no bonus running: it then only sets the flag to false again.
void Atlas::endThorn()
{
    if (thornMod) getAttackCritMult().removeMod(thornMod);
    thornMod = nullptr;
    if (Skill* sharpen = skill(thornSkill)) sharpen->active = false;
}

void Atlas::active_skill(int)
{
    if (!GameLoop::enemiesVisible || phase != 0) return;
    // The two run independently: the taunt lasts tauntSeconds, the deflection the skill's y.
    start(scorn(), "scorn");
    start(dmgDeflect(), "dmgDeflect");
}

engine::Routine Atlas::scorn()
{
    // Lifts an earlier taunt first, since only one taunted enemy is remembered and the older mark
    // would otherwise stay on.
    endScorn();
    Unit* enemy = randomEnemy();
    if (!enemy) co_return;
    // The taunt marks the enemy; nothing of the enemies' aim reads it yet.
    enemy->target = this;
    taunted = enemy;
    co_await engine::Seconds{tauntSeconds};
    endScorn();
}

void Atlas::endScorn()
{
    // Clears the mark only if it still points at him, so a target set by someone else meanwhile is
    // kept. An enemy already destroyed reads as null here.
    if (taunted && taunted->target == this) taunted->target = nullptr;
    taunted = nullptr;
}

engine::Routine Atlas::dmgDeflect()
{
    Skill* deflect = skill(deflectSkill);
    deflect->active = true;
    // Refreshed after the flag is set, so the button is updated with the deflection already
    // active.
    activeSkill()->updateActiveSkillButton();
    co_await engine::Seconds{deflect->y};
    endDeflect();
}

void Atlas::endDeflect()
{
    Skill* deflect = skill(deflectSkill);
    // Leaves early when no deflection runs, so a call from endTimedEffects() does not refresh the
    // button for nothing.
    if (!deflect || !deflect->active) return;
    deflect->active = false;
    // Without the refresh the button would stay greyed after the deflection.
    activeSkill()->updateActiveSkillButton();
}

void Atlas::passive_skill()
{
    if (phase == 0) start(respect(), "respect");
}

engine::Routine Atlas::respect()
{
    Skill* slow = skill(slowSkill);
    slow->active = true;
    const double v = slow->x;
    // Slows by lowering the rate and lengthening the cooldown: with v = 0.5 a rate of 2 becomes
    // 1.9 and a cooldown of 2 becomes 2.9.
    slowRate = Property::makeMod([v](float& f, double&) { f = static_cast<float>(f * (1 - 0.1 * v)); });
    slowCooldown = Property::makeMod([v](float& f, double&) { f = static_cast<float>(f * (1 + 0.9 * v)); });
    slowed.clear();
    // Only melee enemies listed at this moment are slowed; later arrivals keep their speed.
    for (const auto& enemy : Enemy::enemies) {
        if (!enemy || !enemy->damageType.starts_with("Melee")) continue;
        enemy->getAttackRate().addMod(slowRate);
        enemy->getAttackCoolDown().addMod(slowCooldown);
        slowed.emplace_back(enemy);
    }
    co_await engine::Seconds{slow->y};
    endRespect();
}

void Atlas::endRespect()
{
    for (const auto& enemy : slowed) {
        if (!enemy) continue;
        // No null check is needed on the modifiers: the list is filled only after they are made,
        // and it is emptied before they are cleared. Keep that order.
        enemy->getAttackRate().removeMod(slowRate);
        enemy->getAttackCoolDown().removeMod(slowCooldown);
    }
    slowed.clear();
    slowRate = nullptr;
    slowCooldown = nullptr;
    if (Skill* slow = skill(slowSkill)) slow->active = false;
}

void Atlas::endTimedEffects()
{
    // The four calls can be made in any state, as each copes with its effect not running.
    endScorn();
    endDeflect();
    endThorn();
    endRespect();
}

void Atlas::onDestroy()
{
    endTimedEffects();
    Hero::onDestroy();
}
