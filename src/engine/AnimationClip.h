#pragma once
// A clip: key-framed tracks on named parts, and named events at times. Clips are plain data, shared
// by every animator that plays them; rigs of one body plan share them, since a track names a part
// of the shared vocabulary and a rig that lacks the part just skips the track.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// What a track moves. Rotation is in degrees, clockwise on screen; x and y are offsets in rig units
// with y growing downwards, as in the art; Scale sets both scales at once.
enum class Channel : std::uint8_t
{
    Rotation,
    X,
    Y,
    ScaleX,
    ScaleY,
    Scale,
    Opacity
};

// How a value moves from one key to the next.
enum class Interpolation : std::uint8_t
{
    Linear,
    Step,
    EaseInOut
};

// The pose of one part: what the channels add up to. The rest pose is the art as drawn.
struct Pose
{
    float rotation = 0;
    float x = 0;
    float y = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;

    void set(Channel channel, float value);
    bool operator==(const Pose&) const = default;
};

struct Key
{
    double time;
    float value;
    Interpolation toNext;
};

struct Track
{
    std::string part;
    Channel channel;
    std::vector<Key> keys; // by time, never empty

    float sample(double time) const;
};

// The argument of a key-frame event: none, a whole number, a number or a text.
using EventArgument = std::variant<std::monostate, int, float, std::string>;

struct ClipEvent
{
    double time;
    std::string name;
    EventArgument argument;
};

struct Clip
{
    std::string name;
    double length = 0;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; // by time
};

} // namespace engine
