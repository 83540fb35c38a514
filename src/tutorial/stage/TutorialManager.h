#pragma once
// The saved tutorial stage that gates the whole game: 0 for a new player, 1000 once the tutorial
// is finished, negative values for the steps in between. Battle code reads it on every hit, so the
// stage is read from the saved preferences once and kept; writing saves it at once.

#include "SavingSystem.h"

#include <cstdint>

class TutorialManager
{
public:
    static int tutorialStage()
    {
        if (readFrom_ != SavingSystem::generation()) readStage();
        return stage_;
    }
    static void setTutorialStage(int stage);

    // TODO(feature): tutorial director: showTutorial, the tutorial tier, the paid-reward flags, Init,
    // and passing a new stage on to the running director.

private:
    static void readStage();

    static inline int stage_ = 0;
    // The saving generation the kept stage was read in; a new store or a wiped one reads again.
    // It starts at no generation at all, so the first read always goes to the store.
    static inline std::uint64_t readFrom_ = UINT64_MAX;
};
