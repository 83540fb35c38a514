#pragma once
// Playtest's clock. The game's clocks and Qt Quick's animations both run on it, and it moves only
// when the script plays: a frame is 1/60 s of it, however long the frame took to compute.

#include "Clocks.h"

#include <QtCore/QAnimationDriver>

#include <cstdint>

class SimulatedTime
{
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    // Installs the clocks and the animation driver; do it before anything reads a clock.
    SimulatedTime();
    ~SimulatedTime();
    SimulatedTime(const SimulatedTime&) = delete;
    SimulatedTime& operator=(const SimulatedTime&) = delete;

    // The clocks back to their first moment, and the animations' frames rounded as from their
    // start, for a game that must not depend on what was played before it (each of the gallery's
    // pictures). No scene may be up.
    void restart();
    // One frame's worth of time for the clocks and the animations.
    void stepFrame();
    // Time that passes with no frames, as while the game is in the background: animations stand.
    void pass(double seconds);
    // The device's wall clock jumps, e.g. set back by its owner; the monotonic clock does not.
    void shiftWall(double seconds);

    double monotonicSeconds() const { return clocks_.monotonicSeconds(); }
    // The time stamped on input events, in milliseconds: the monotonic clock, carried on across a
    // restart, since Qt's pointer keeps the last event's time and reads a stamp that goes back as a
    // fling of a finger moving at great speed.
    quint64 eventMilliseconds() const;
    std::int64_t wallMilliseconds() const { return clocks_.wallMilliseconds(); }

private:
    // Steps Qt Quick's animations from the simulated clock instead of the real one.
    class AnimationDriver : public QAnimationDriver
    {
    public:
        // Qt counts from the moment the driver starts, which it does whenever animations run.
        qint64 elapsed() const override { return milliseconds_ - startedAt_; }
        void step(double seconds);
        // Its time only ever goes on, as Qt expects; from a whole millisecond, so that the frames'
        // rounding to 16 or 17 of them falls as it does from the start.
        void realign() { exact_ = static_cast<double>(milliseconds_); }

    protected:
        void start() override;

    private:
        double exact_ = 0;
        qint64 milliseconds_ = 0;
        qint64 startedAt_ = 0;
    };

    engine::ManualClocks clocks_;
    // The monotonic time played before the last restart.
    double beforeRestart_ = 0;
    AnimationDriver animations_;
};
