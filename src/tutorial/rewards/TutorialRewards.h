#pragma once
// The rules of the tutorial's nine reward steps, apart from any scene: from which tutorial stage
// each is reached, and what the popup's progress shows.

#include <array>

namespace tutorial {

inline constexpr int rewardSteps = 9;

// The tutorial stage from which each reward step is reached.
inline constexpr std::array<int, rewardSteps> rewardReachedAt{20, 34, 40, 55, 80, 90, 109, 120, 140};

bool rewardReached(int step, int tutorialStage);

struct RewardProgress
{
    double slider = 0;
    // None: the fill stays as it was.
    double fill = -1;
};

// The popup's progress for a tutorial stage, at battle stage `stage` and wave `wave`.
RewardProgress rewardProgress(int tutorialStage, int stage, int wave);

// The step the progress icon shows, from `last` on when no threshold is passed.
int notificationStep(int tutorialStage, int last);

} // namespace tutorial
