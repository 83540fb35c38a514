#pragma once
// Serves the animator's idle state: "idling" is on while it shows, so a unit counts down to its
// next attack only between swings.

#include "Lifetime.h"

namespace engine {
class Animator;
}

class IdleStateMachine
{
public:
    static constexpr const char* state = "Idle";
    static constexpr const char* idlingParameter = "idling";

    // Hooks onto the idle state of the animator, when its controller has one.
    explicit IdleStateMachine(engine::Animator& animator);

private:
    engine::Lifetime lifetime_;
};
