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
    return static_cast<int>(std::nearbyint(tier * level));
}

} // namespace rules
