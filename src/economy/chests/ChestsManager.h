#pragma once
// The chest slots: their unlock timers and the chests that unlock by themselves.

#include <array>

class ChestsManager
{
public:
    // Each chest's remaining unlock seconds once its unlocking has started; -1 otherwise.
    static inline std::array<int, 12> eventTimers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // TODO(feature): chests: asks for the chest slots and starts the timers of unlocking chests.
    static void Init() {}
};
