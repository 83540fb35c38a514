/*
 * Turns pointer positions and assigned numbers into one value between a minimum and a maximum. A
 * press or move goes through followPointer, which turns x into a share of the track, and this ends
 * in setValue, the one place that changes value_ and emits valueChanged. A range change sends the
 * last request through setValue again.
 */
#include "SliderBase.h"

#include "Log.h"

#include <cmath>

namespace engine {

SliderBase::SliderBase(QQuickItem* parent) : Pressable(parent) {}

void SliderBase::setValue(double value)
{
    if (!std::isfinite(value)) return;
    // Kept raw, so a later range can apply it again: 5 under a maximum of 1 gives 1, then 5 once
    // the maximum is 10.
    requested_ = value;
    value = std::clamp(value, minimum_, maximum_);
    if (wholeNumbers_) value = std::round(value);
    if (value == value_) return;
    value_ = value;
    guarded("valueChanged", [this] { Q_EMIT valueChanged(value_); });
}

void SliderBase::setMinimum(double m)
{
    minimum_ = m;
    Q_EMIT rangeChanged();
    // A value set before its range (templates set properties in any order) still lands.
    setValue(requested_);
}

void SliderBase::setMaximum(double m)
{
    maximum_ = m;
    Q_EMIT rangeChanged();
    setValue(requested_);
}

double SliderBase::position() const
{
    return maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0.0;
}

void SliderBase::followPointer(double x)
{
    // The floor of 1 avoids a division by zero while the item has no width. Width 220 and inset 10
    // give a track of 200, so x = 60 gives t = 0.25.
    const double track = std::max(1.0, width() - 2 * inset_);
    const double t = std::clamp((x - inset_) / track, 0.0, 1.0);
    setValue(minimum_ + t * (maximum_ - minimum_));
}

void SliderBase::pointerPressed(QPointF at)
{
    Pressable::pointerPressed(at);
    if (interactable()) followPointer(at.x());
}

void SliderBase::pointerMoved(QPointF at)
{
    if (interactable() && down()) followPointer(at.x());
}

void SliderBase::pointerReleased(QPointF at)
{
    Pressable::pointerReleased(at);
    guarded("dragEnded", [this] { Q_EMIT dragEnded(); });
}

} // namespace engine
