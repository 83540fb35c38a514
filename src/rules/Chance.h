#pragma once
// Weighted picks: an index drawn with a chance proportional to its weight. The random draw comes
// from the caller's seeded generator, so the same seed picks the same way.

#include <functional>
#include <span>

namespace rules::Util {

// A uniform random float in [low, high], both ends included.
using UniformDraw = std::function<float(float low, float high)>;

// The first index whose running sum of weights reaches `draw`; ties go to the lower index, and
// with every weight 0 the pick is 0. `draw` lies in [0, sum of the weights].
int pickByWeight(std::span<const float> weights, float draw);

// Draws from [0, sum of the weights] and picks by the draw.
int ProbFromWeights(std::span<const float> weights, const UniformDraw& draw);

} // namespace rules::Util
