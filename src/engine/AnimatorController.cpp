/*
 * Resolves names to indices by linear scan, the first duplicate winning, and precomputes each
 * state's transition candidates.
 */
#include "AnimatorController.h"

namespace engine {

int AnimatorController::stateIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::link()
{
    // Starts from empty lists, so linking again after an edit leaves no duplicates.
    outgoing.assign(states.size(), {});
    for (std::size_t s = 0; s < states.size(); ++s) {
        // Animator takes the first transition that holds, so these outrank the state's own.
        for (std::size_t t = 0; t < transitions.size(); ++t)
            if (transitions[t].from == Transition::anyState) outgoing[s].push_back(static_cast<int>(t));
        for (std::size_t t = 0; t < transitions.size(); ++t)
            if (transitions[t].from == static_cast<int>(s)) outgoing[s].push_back(static_cast<int>(t));
    }
}

} // namespace engine
