#pragma once
// The game scene's root: it brings the game up in its fixed order, pauses, quits and restarts it.
// For now it carries only the quit event that every singleton ends itself on.

#include "Event.h"

class Main
{
public:
    // Heard when the game quits or restarts: every singleton destroys itself here, so the scenes
    // that load next make fresh ones.
    static engine::Event<> onApplicationQuit;

    // TODO(feature): game-scene root: the start-up order, pause and resume, the quit steps, the
    // restart and reconnect loop, the heroes on the field, crystals, perk points and the rest of
    // its statics, as a BaseSingleton<Main> on the game scene.
};
