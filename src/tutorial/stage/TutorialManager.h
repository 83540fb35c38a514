#pragma once
// The saved tutorial stage that gates the whole game: 0 for a new player, 1000 once the tutorial
// is finished, negative values for the steps in between. Battle code reads it on every hit, so the
// stage is read from the saved preferences once and kept; writing saves it at once.
//
// Beside it: the tier the player chose at the end of the opening battle, stored for analytics
// only, and which of the nine tutorial rewards the account has been paid.

#include "SavingSystem.h"

#include <cstdint>
#include <vector>

enum class TutorialTier
{
    None = 0,
    Partial = 1,
    Full = 2
};

class TutorialManager
{
public:
    static int tutorialStage()
    {
        if (readFrom_ != SavingSystem::generation()) readStage();
        return stage_;
    }
    static void setTutorialStage(int stage);

    static TutorialTier tutorialTier();
    static void setTutorialTier(TutorialTier tier);

    // The game always offers the tutorial; the login reads this to start it for a new player.
    static constexpr bool showTutorial = true;

    // Where a new player's tutorial begins: at the opening battle. The developer tools may begin
    // new players with it finished, to play the rest of the game from a new account.
    static inline int newPlayerStage = 0;

    // Sets the tier, then the stage: (Full, 0) starts the tutorial from its beginning.
    static void Init(TutorialTier tier, int stage);

    // One flag for each reward step, true once paid; the account's list replaces it at each
    // download. A step beyond the list counts as unpaid.
    static inline std::vector<bool> gemsCollected;
    static bool collected(int step);
    static void markCollected(int step);

private:
    static void readStage();

    static inline int stage_ = 0;
    // The saving generation the kept stage was read in; a new store or a wiped one reads again.
    // It starts at no generation at all, so the first read always goes to the store.
    static inline std::uint64_t readFrom_ = UINT64_MAX;
};
