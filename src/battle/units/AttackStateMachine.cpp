/*
 * Waits for the animator to enter its dispatch state, rolls the unit's next swing and writes it to
 * the animator as a number.
 */
#include "AttackStateMachine.h"

#include "Unit.h"

#include "Animator.h"
#include "Random.h"

namespace {
constexpr const char* attackTypeParameter = "attackType";
constexpr float plainSwingSplit = 0.5f;
} // namespace

AttackStateMachine::AttackStateMachine(engine::Animator& animator)
{
    if (!animator.hasState(state)) return;
    QPointer<engine::Animator> watched = &animator;
    animator.entered(state).connect(lifetime_, [this, watched] {
        if (watched) onStateEnter(*watched);
    });
}

int AttackStateMachine::chooseAttack(Unit& unit)
{
    if (unit.IsSkillCast()) return SkillCast;
    auto& random = engine::Random::game();
    // Only swings that are not casts get here: with chances of 0.1 to cast and 0.2 to crit, 0.18
    // end critical and 0.36 in each plain swing.
    if (random.value() <= unit.AttackCritChance()) return Critical;
    return random.value() < plainSwingSplit ? Normal1 : Normal2;
}

void AttackStateMachine::onStateEnter(engine::Animator& animator)
{
    if (!unit) return;
    animator.setInteger(attackTypeParameter, chooseAttack(*unit));
}
