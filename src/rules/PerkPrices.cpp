/*
 * Computes perk prices and values from the level; the growth formulas count steps from level 1, so
 * lower levels are raised to zero steps.
 */
#include "PerkPrices.h"

#include <algorithm>
#include <cmath>

namespace rules {

double perkManaPrice(double base, double exponential, int level)
{
    return base * std::pow(exponential, std::max(level - 1, 0));
}

int perkGemPrice(const PerkGemTiers& tiers, int level)
{
    double tier = level < 5 ? tiers[0] : level < 10 ? tiers[1] : tiers[2];
    // At 0.5 per point, level 5 gives 2.5 and costs 2.
    return static_cast<int>(std::nearbyint(tier * level));
}

double perkValue(bool exponential, double start, double step, int level)
{
    const int p = std::max(level - 1, 0);
    return exponential ? start * std::pow(step, p) : start + step * p;
}

} // namespace rules
