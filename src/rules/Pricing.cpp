#include "Pricing.h"

#include <cmath>

namespace rules::Util {

namespace {

constexpr float priceExponent = 0.912f;
constexpr float gemsPerScaledSecond = 0.004f;
constexpr float priceOffset = 1.0f;

// Halves go to the even neighbour, without depending on the floating-point rounding mode.
float roundHalfToEven(float value)
{
    float lower = std::floor(value);
    float fraction = value - lower;
    if (fraction > 0.5f) return lower + 1;
    if (fraction < 0.5f) return lower;
    return std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
}

} // namespace

double GetSpeedUpPrice(int secondsLeft, int freeSeconds)
{
    if (secondsLeft <= freeSeconds) return 0;
    float price =
        std::pow(static_cast<float>(secondsLeft), priceExponent) * gemsPerScaledSecond - priceOffset;
    return roundHalfToEven(price);
}

} // namespace rules::Util
