#pragma once
#include "Clocks.h"
#include "Loop.h"

engine::ManualClocks& testClock();

// Plays `frames` frames of 1/60 s on the simulated clock.
inline void playFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        testClock().advance(1.0 / 60.0);
        engine::Loop::instance().frame();
    }
}

inline void playSeconds(double seconds)
{
    playFrames(static_cast<int>(seconds * 60.0 + 0.5));
}
