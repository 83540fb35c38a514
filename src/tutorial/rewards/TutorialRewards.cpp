/*
 * Pure lookups on the tutorial stage, for the popup's steps and bar and the icon's step, plus the
 * gem count to show after a payment; no function here keeps state.
 */
#include "TutorialRewards.h"

namespace tutorial {

bool rewardReached(int step, int tutorialStage)
{
    return step >= 0 && step < rewardSteps &&
           tutorialStage >= rewardReachedAt[static_cast<std::size_t>(step)];
}

RewardProgress rewardProgress(int tutorialStage, int s, int w)
{
    // Each lesson fills its ninth of the bar as the player climbs towards the next one.
    constexpr double ahead = 0.01;
    auto with = [](double v, double f) { return RewardProgress{v, f}; };
    auto leading = [&](double v) { return with(v, v + ahead); };
    switch (tutorialStage) {
    case 20:
        return with(0.053, 0.063);
    case 25:
        // The formulas meet end to end: battle stage 10 gives 10 * 0.011 + 0.053 = 0.163, where
        // tutorial stage 34 starts at wave 0.
        return leading(s * 0.011 + 0.053);
    case 34:
        return leading(w * 0.026 + 0.163);
    case 40:
        return leading((s - 12) * 0.015 + 0.293);
    case 55:
        return leading((s - 20) * 0.012 + 0.413);
    case 80:
        return leading((s - 30) * 0.012 + 0.533);
    case 90: {
        const double v = w * 0.024 + 0.653;
        return with(v, v);
    }
    case 109:
    case 110:
        return with(0.773, 0.773);
    case 130: {
        const double v = (s - 10) * 0.0012 + 0.893;
        return with(v, v - ahead);
    }
    case 140:
        return with(1, 1);
    default:
        return with(0, -1);
    }
}

int notificationStep(int t, int last)
{
    // The first match wins, so the highest thresholds come first: 95 also passes 40 but gives 6.
    // Negative stages match none and keep last.
    if (t >= 120) return 8;
    if (t > 108) return 7;
    if (t >= 90) return 6;
    if (t >= 80) return 5;
    if (t > 54) return 4;
    if (t >= 40) return 3;
    if (t > 33) return 2;
    if (t > 21) return 1;
    return last;
}

int gemsAfterReward(int shown, int total, std::optional<int> reward, bool countedAlready)
{
    if (!reward) return total;
    // With 50 shown and a reward of 20 this gives 70, or 50 if the reward was counted already.
    return countedAlready ? shown : shown + *reward;
}

} // namespace tutorial
