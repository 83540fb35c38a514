/*
 * Keeps one flag and one event for the whole process; set() stores before it emits, so listeners
 * calling on() read the new state.
 */
#include "Pause.h"

namespace engine {

namespace {
bool& state()
{
    static bool paused = false;
    return paused;
}
} // namespace

bool Pause::on()
{
    return state();
}

void Pause::set(bool paused)
{
    if (state() == paused) return;
    state() = paused;
    changed().emit(paused);
}

Event<bool>& Pause::changed()
{
    static Event<bool> event;
    return event;
}

} // namespace engine
