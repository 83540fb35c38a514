/*
 * Mirrors the animator's idle state in a bool parameter, set on entering and cleared on leaving; a
 * controller that lacks the state or the parameter gets no hooks.
 */
#include "IdleStateMachine.h"

#include "Animator.h"

#include <QtCore/QPointer>

IdleStateMachine::IdleStateMachine(engine::Animator& animator)
{
    if (!animator.hasState(state) || !animator.hasParameter(idlingParameter)) return;
    QPointer<engine::Animator> watched = &animator;
    animator.entered(state).connect(lifetime_, [watched] {
        if (watched) watched->setBool(idlingParameter, true);
    });
    animator.exited(state).connect(lifetime_, [watched] {
        if (watched) watched->setBool(idlingParameter, false);
    });
}
