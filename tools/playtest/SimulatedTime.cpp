#include "SimulatedTime.h"

#include <cmath>

SimulatedTime::SimulatedTime() : wallExact_(static_cast<double>(clocks_.wallMilliseconds()))
{
    engine::Clocks::install(&clocks_);
    animations_.install();
}

SimulatedTime::~SimulatedTime()
{
    animations_.uninstall();
    engine::Clocks::install(nullptr);
}

void SimulatedTime::stepFrame()
{
    clocks_.advance(frameSeconds);
    moveWall(frameSeconds);
    animations_.step(frameSeconds);
}

void SimulatedTime::pass(double seconds)
{
    if (seconds <= 0) return;
    clocks_.advance(seconds);
    moveWall(seconds);
}

void SimulatedTime::shiftWall(double seconds)
{
    moveWall(seconds);
}

void SimulatedTime::moveWall(double seconds)
{
    wallExact_ += seconds * 1000.0;
    clocks_.setWall(std::llround(wallExact_));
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
