#pragma once
// A chest in one of the player's chest slots, as the service sends it.

#include <string>

struct RewardChest
{
    // The slot, 0 to 11.
    int Id = 0;
    // A rarity word.
    std::string Rarity;
    // Seconds left of the unlock timer.
    int TimeLeft = 0;
    // Its unlocking has started.
    bool StartUnlock = false;
};
