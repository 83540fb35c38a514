/*
 * Gives callers their time through one replaceable source: the clocks last installed, or the
 * system's own while none are.
 */
#include "Clocks.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

#include <ctime>

namespace engine {

namespace {
Clocks* installed = nullptr;
} // namespace

Clocks& Clocks::current()
{
    static SystemClocks system;
    return installed ? *installed : system;
}

void Clocks::install(Clocks* clocks)
{
    // Null brings the system clocks back.
    installed = clocks;
}

double SystemClocks::monotonicSeconds() const
{
    // CLOCK_BOOTTIME keeps counting while the device sleeps, which the 40-second rule needs.
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::int64_t SystemClocks::wallMilliseconds() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

int SystemClocks::utcOffsetMinutes() const
{
    // Qt gives seconds, positive east of UTC: 19800 becomes 330 minutes.
    return QDateTime::currentDateTime().offsetFromUtc() / 60;
}

} // namespace engine
