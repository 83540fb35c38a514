#include "Timer.h"

#include "Loop.h"
#include "Node.h"

#include <QtCore/QPointer>

#include <stdexcept>

namespace {
constexpr const char* tickRoutine = "tick";
} // namespace

void Timer::onCreate()
{
    BaseSingleton::onCreate();
    auto* own = qobject_cast<engine::Node*>(node());
    if (!own) throw std::logic_error("The one-second clock needs a node of its own to keep across scenes");
    own->setPersistent(true);
}

void Timer::onStart()
{
    start(tick(), tickRoutine);
}

void Timer::onDestroy()
{
    stop(tickRoutine);
    BaseSingleton::onDestroy();
}

engine::Routine Timer::tick()
{
    // Each tick falls due a whole number of seconds after the first frame, so frames that end a
    // little past a second never add up to a clock that runs late.
    const double started = engine::Loop::instance().time();
    QPointer<Timer> self(this);
    for (;;) {
        co_await engine::Seconds{started + (seconds + 1) - engine::Loop::instance().time()};
        ++seconds;
        if (!onTick.hasListeners()) continue;
        auto event = tickEvent_;
        event->emit(seconds);
        if (!self) co_return;
    }
}
