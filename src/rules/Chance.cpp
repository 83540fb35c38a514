#include "Chance.h"

#include <stdexcept>

namespace rules::Util {

int pickByWeight(std::span<const float> weights, float draw)
{
    if (weights.empty()) throw std::invalid_argument("A weighted pick needs at least one weight");
    float runningSum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        runningSum += weights[i];
        if (draw <= runningSum) return static_cast<int>(i);
    }
    // Only a draw past the total lands here, which a fair draw never gives; the last index is
    // the one whose range it overshot.
    return static_cast<int>(weights.size()) - 1;
}

int ProbFromWeights(std::span<const float> weights, const UniformDraw& draw)
{
    float total = 0;
    for (float w : weights)
        total += w;
    return pickByWeight(weights, draw(0, total));
}

} // namespace rules::Util
