#pragma once
// Serves the animator's "Dispatcher" state: on entering it, picks the swing of the unit's next
// attack, a skill cast (4), a critical blow (3) or one of the two plain ones (1, 2), and hands it
// to the transitions through the integer "attackType".

#include "Lifetime.h"

#include <QtCore/QPointer>

namespace engine {
class Animator;
}
class Unit;

class AttackStateMachine
{
public:
    enum AttackType
    {
        Normal1 = 1,
        Normal2 = 2,
        Critical = 3,
        SkillCast = 4
    };
    static constexpr const char* state = "Dispatcher";

    // Hooks onto the dispatch state of the animator, when its controller has one.
    explicit AttackStateMachine(engine::Animator& animator);

    QPointer<Unit> unit;

    // The swing chosen for the unit.
    static int chooseAttack(Unit& unit);

private:
    void onStateEnter(engine::Animator& animator);
    engine::Lifetime lifetime_;
};
