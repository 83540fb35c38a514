/*
 * Multiplies a drop by its factors: mana and dust stay fractional doubles, while gems pass through
 * roundHalfEven to become an int.
 */
#include "DropCredit.h"

#include <cmath>
#include <limits>

namespace rules {

double creditedMana(double amount, const DropFactors& factors)
{
    return amount * factors.manaCoef * factors.mana;
}

double creditedDust(double amount, const DropFactors& factors)
{
    return amount * factors.dust;
}

int creditedGems(float amount, const DropFactors& factors)
{
    // The product is taken in single precision and widened only for the rounding.
    return roundHalfEven(static_cast<double>(amount * factors.gems));
}

int roundHalfEven(double value)
{
    if (std::isnan(value)) return 0;
    double floor = std::floor(value);
    double fraction = value - floor;
    double rounded = floor;
    // 2.5 stays 2 and 3.5 becomes 4; -2.5 has the odd floor -3, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    // Clamped before the cast, since converting an out-of-range double to int is undefined.
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

} // namespace rules
