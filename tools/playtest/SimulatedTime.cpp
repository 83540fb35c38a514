#include "SimulatedTime.h"

#include "Loop.h"

#include <cmath>

SimulatedTime::SimulatedTime()
{
    engine::Clocks::install(&clocks_);
    animations_.install();
}

SimulatedTime::~SimulatedTime()
{
    animations_.uninstall();
    engine::Clocks::install(nullptr);
}

void SimulatedTime::restart()
{
    beforeRestart_ += clocks_.monotonicSeconds();
    clocks_ = engine::ManualClocks{};
    animations_.realign();
    // The game's own time, counted from the clocks, starts again with them.
    engine::Loop::instance().restartClock();
}

quint64 SimulatedTime::eventMilliseconds() const
{
    return static_cast<quint64>(std::llround((beforeRestart_ + clocks_.monotonicSeconds()) * 1000.0));
}

void SimulatedTime::stepFrame()
{
    clocks_.advance(frameSeconds);
    animations_.step(frameSeconds);
}

void SimulatedTime::pass(double seconds)
{
    if (seconds > 0) clocks_.advance(seconds);
}

void SimulatedTime::shiftWall(double seconds)
{
    clocks_.setWall(clocks_.wallMilliseconds() + std::llround(seconds * 1000.0));
}

void SimulatedTime::AnimationDriver::step(double seconds)
{
    // Kept exact and rounded once, so sixty frames make exactly one second of animation.
    exact_ += seconds * 1000.0;
    milliseconds_ = static_cast<qint64>(std::llround(exact_));
    advance();
}

void SimulatedTime::AnimationDriver::start()
{
    startedAt_ = milliseconds_;
    QAnimationDriver::start();
}
