#pragma once
// The rules of the tutorial's nine reward steps, apart from any scene: from which tutorial stage
// each is reached, and what the popup's progress shows.

#include <array>
#include <optional>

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

// The gems to show once a step is paid. The service's total leaves out the gems the game credited
// while the request waited in the queue (a drop whose merge stands behind it), so the step's reward
// is added to what the game shows instead: once, unless a download since has counted it already.
// An answer that names no reward gives its total as it stands.
int gemsAfterReward(int shown, int total, std::optional<int> reward, bool countedAlready);

} // namespace tutorial
