#pragma once
// The eclipse's figures that the game shows and the server checks: when a run may start, the
// default restart stage and the gem price of a higher one, how far a run got, and what a rune's
// next upgrade costs once a run has ended.

namespace rules {
class RuneParameters;
}

namespace rules::eclipse {

inline constexpr int lastStage = 50;
inline constexpr int wavesPerStage = 5;
// A run may start only once the normal stage is above this.
inline constexpr int readyAboveStage = 50;

// The gem price of each further 10, 100 and 1000 restart stages.
struct StagePrices
{
    int per10 = 0;
    int per100 = 0;
    int per1000 = 0;
};

// Whether a run may start: the cooldown is over and the stage is above 50.
bool ready(int secondsUntilNext, int stage);
// The stage the normal game goes on at for free: that share of the current stage, at least 1.
int defaultRestartStage(double skippedShare, int stage);
// The price of going on at `chosen` rather than `defaultStage`: whole tens, hundreds and thousands
// above it are paid for, what lies beyond a multiple of ten is free, and a lower stage costs nothing.
int restartPrice(int defaultStage, int chosen, const StagePrices& prices);
// How far a run got, in whole percent of its 250 waves: 0 at stage 1 wave 1, 100 at stage 50 wave 5.
// A run that cleared all 50 stages ends back at stage 50 wave 1, and shows 100.
int claimPercent(int stage, int wave, bool cleared);
// The gold a rune's next upgrade costs after a run: the run took the gold that paid for the upgrades
// bought at its stars, so the price starts its band over, drawn as for a rune new to those stars.
double runeUpgradeCostAfterRun(const RuneParameters& runes, int stars, double draw);

} // namespace rules::eclipse
