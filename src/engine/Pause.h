#pragma once
// The scene-wide pause of motion: while it is on, every animator and particle effect stands still,
// and they carry on from where they were when it goes off. Game time runs on regardless; whether
// the fight itself waits is for the game's own rules to say.

#include "Event.h"

namespace engine {

class Pause
{
public:
    static bool on();
    static void set(bool paused);
    // Heard with the new state whenever it changes.
    static Event<bool>& changed();
};

} // namespace engine
