#pragma once
// The two outside clocks that the game may read: a monotonic clock that keeps counting while the
// device sleeps, and the local wall clock. Nothing else reads a clock; playtest injects its own.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {

class Clocks
{
public:
    virtual ~Clocks() = default;
    // Seconds since an arbitrary start, never going back, sleep included.
    virtual double monotonicSeconds() const = 0;
    // Milliseconds since 1970 in UTC, as the device believes; may jump either way.
    virtual std::int64_t wallMilliseconds() const = 0;
    // The local time zone's offset from UTC at that moment, in minutes.
    virtual int utcOffsetMinutes() const = 0;

    static Clocks& current();
    // Installs other clocks, e.g. playtest's simulated ones; the caller keeps them alive.
    static void install(Clocks* clocks);
};

class SystemClocks : public Clocks
{
public:
    double monotonicSeconds() const override;
    std::int64_t wallMilliseconds() const override;
    int utcOffsetMinutes() const override;
};

// A clock that moves only when told to: playtest and the tests use it.
class ManualClocks : public Clocks
{
public:
    double monotonicSeconds() const override { return monotonic_; }
    std::int64_t wallMilliseconds() const override { return std::llround(wall_); }
    int utcOffsetMinutes() const override { return 0; }

    void advance(double seconds)
    {
        monotonic_ += seconds;
        wall_ += seconds * 1000.0;
    }
    void setWall(std::int64_t ms) { wall_ = static_cast<double>(ms); }

private:
    double monotonic_ = 1000.0;
    // Kept in fractions of a millisecond: a frame of 1/60 s is no whole number of them, and
    // dropping the rest each frame would slow the wall clock by a twenty-fifth.
    double wall_ = 1'798'761'600'000.0; // 2027-01-01 00:00 UTC
};

} // namespace engine
