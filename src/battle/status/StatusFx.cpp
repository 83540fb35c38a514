/*
 * Runs a timed effect on a unit: it marks the carrier and applies the change at start, counts down
 * in steps, then reverts the change and destroys its own node. Subclasses supply only the change
 * and its reversal, both through the carrier's animator.
 */
#include "StatusFx.h"

#include "Animator.h"
#include "Durations.h"
#include "Loop.h"
#include "NumberFormat.h"

#include "Unit.h"

namespace {
constexpr const char* attackParameter = "attack";
}

StatusFx::StatusFx(QObject* parent) : Behaviour(parent) {}

void StatusFx::onStart()
{
    time_ = engine::Loop::instance().time();
    if (!source) return;
    source->affected = true;
    begin();
}

void StatusFx::onUpdate()
{
    // An exact comparison is enough: a countdown ends at the first value of 0 or below, so it
    // never steps on to -1.
    if (duration == endless) return;
    const double now = engine::Loop::instance().time();
    if (now - time_ < stepSeconds) return;
    duration -= static_cast<float>(stepSeconds);
    if (duration <= 0) {
        // The carrier may have been destroyed meanwhile; the overrides of end use source
        // unchecked, so they run only behind this test.
        if (source) {
            source->affected = false;
            end();
        }
        engine::Loop::instance().destroyLater(node());
        return;
    }
    time_ = now;
    if (timer)
        timer->setProperty("content", QString::fromStdString(rules::formatNumber(duration, "0.0") +
                                                             rules::Util::durationUnits().second));
}

void StatusFxStunned::begin()
{
    if (!source->animator) return;
    source->animator->setBool(attackParameter, false);
    source->animator->play("Idle");
}

void StatusFxStunned::end()
{
    if (source->animator) source->animator->setBool(attackParameter, true);
}

void StatusFxSlowed::begin()
{
    if (!source->animator) return;
    // The speed found at the start is kept for end to restore: at speed 1 and slowCoef 0.5 the
    // animator runs at 0.5, then at 1 again.
    oldSpeed = static_cast<float>(source->animator->speed());
    source->animator->setSpeed(slowCoef * oldSpeed);
}

void StatusFxSlowed::end()
{
    if (source->animator) source->animator->setSpeed(oldSpeed);
}
