/*
 * Writes single channel values into a pose and reads a track's value at a given time. Sampling
 * finds the two keys around the time and blends them in the way the earlier key asks for.
 */
#include "AnimationClip.h"

#include <algorithm>

namespace engine {

void Pose::set(Channel channel, float value)
{
    switch (channel) {
    case Channel::Rotation:
        rotation = value;
        break;
    case Channel::X:
        x = value;
        break;
    case Channel::Y:
        y = value;
        break;
    case Channel::ScaleX:
        scaleX = value;
        break;
    case Channel::ScaleY:
        scaleY = value;
        break;
    case Channel::Scale:
        scaleX = value;
        scaleY = value;
        break;
    case Channel::Opacity:
        opacity = value;
        break;
    }
}

float Track::sample(double time) const
{
    // The first key later than `time` ends the segment we are in.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const Key& k) { return t < k.time; });
    // Outside the keys the end values hold. Both lines rely on the track having at least one key.
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& from = *(next - 1);
    const double span = next->time - from.time;
    double u = span > 0 ? (time - from.time) / span : 1.0;
    switch (from.toNext) {
    case Interpolation::Step:
        return from.value;
    case Interpolation::EaseInOut:
        // Smoothstep, flat at both ends: a quarter of the way gives 0.0625 * 2.5 = 0.15625 of the
        // change, and halfway gives exactly half.
        u = u * u * (3.0 - 2.0 * u);
        break;
    case Interpolation::Linear:
        break;
    }
    return static_cast<float>(from.value + (next->value - from.value) * u);
}

} // namespace engine
