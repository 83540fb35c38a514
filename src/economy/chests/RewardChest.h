#pragma once
// A chest in one of the player's chest slots, as the service sends it. The chest slots' manager
// counts the countdowns of the listed chests down once a second.

#include <string>

struct RewardChest
{
    struct ChestUnlockCost
    {
        int Gems = 0;
    };
    struct Range
    {
        double Min = 0;
        double Max = 0;
    };
    // The guaranteed gold and mana of the chest.
    struct GuaranteedDrops
    {
        Range Gold;
        Range Mana;
    };

    // The slot, 0 to 11.
    int Id = 0;
    // The stage shown with the chest.
    int Stage = 0;
    // Seconds left of the unlock timer; the whole unlock time while it has not started.
    int TimeLeft = 0;
    // A rarity word.
    std::string Rarity;
    // Its unlocking has started.
    bool StartUnlock = false;
    // The chest lesson's own chest, which the lesson unlocks for nothing.
    bool Tutorial = false;
    // The gem price of unlocking it at once.
    ChestUnlockCost UnlockCost;
    // Set once the game has opened it; its slot then shows empty.
    bool opened = false;
    GuaranteedDrops DropRange;

    // One tick of the clock: a started chest's countdown moves one second, never below 0.
    void Tick()
    {
        if (StartUnlock && TimeLeft > 0) --TimeLeft;
    }
};
