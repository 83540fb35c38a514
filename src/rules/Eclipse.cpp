#include "Eclipse.h"

#include "RuneParameters.h"

#include <algorithm>
#include <cmath>

namespace rules::eclipse {

bool ready(int secondsUntilNext, int stage)
{
    return secondsUntilNext <= 0 && stage > readyAboveStage;
}

int defaultRestartStage(double skippedShare, int stage)
{
    const int share = static_cast<int>(skippedShare * stage);
    return share <= 1 ? 1 : share;
}

int restartPrice(int defaultStage, int chosen, const StagePrices& prices)
{
    const int d = chosen - defaultStage;
    const int price =
        prices.per1000 * (d / 1000) + prices.per100 * ((d % 1000) / 100) + prices.per10 * ((d % 100) / 10);
    return std::max(0, price);
}

int claimPercent(int stage, int wave, bool cleared)
{
    if (cleared) return 100;
    // The wave counted last is the one being fought, so a run that ended at its first wave got
    // nowhere; single precision, as the figure has always been shown.
    const float waves = static_cast<float>(stage * wavesPerStage + wave - wavesPerStage);
    const float total = static_cast<float>(lastStage * wavesPerStage);
    return static_cast<int>(waves / total * 100.0f);
}

double runeUpgradeCostAfterRun(const RuneParameters& runes, int stars, double draw)
{
    return std::round(runes.upgradeCost(stars, 0, draw));
}

} // namespace rules::eclipse
