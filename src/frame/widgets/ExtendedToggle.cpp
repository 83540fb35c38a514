/*
 * The slider's value drives the rest: each change sets the handle's opacity, and reaching an end
 * sets the switch state. Drag ends and Toggle() both work by moving the slider.
 */
#include "ExtendedToggle.h"

namespace {
constexpr double offEnd = 0.0;
constexpr double onEnd = 1.0;
} // namespace

void ExtendedToggle::onCreate()
{
    connect(slider, &engine::SliderBase::valueChanged, this, &ExtendedToggle::OnValueChanged);
    // The engine's switch reports the finger leaving it once the knob has followed it there.
    connect(slider, &engine::SliderBase::dragEnded, this, &ExtendedToggle::snapToEnd);
    // switchedOn_ begins true, so a slider starting at 0 turns it off here.
    OnValueChanged(slider->value());
}

void ExtendedToggle::OnValueChanged(double value)
{
    handleOff->setOpacity(onEnd - value);
    if (value == offEnd)
        setSwitchedOn(false);
    else if (value == onEnd)
        setSwitchedOn(true);
}

void ExtendedToggle::snapToEnd()
{
    const double value = slider->value();
    if (value > offEnd && value < onEnd) slider->setValue(value < snapPoint ? offEnd : onEnd);
}

void ExtendedToggle::Toggle()
{
    // The state changes first, so the slider's arrival at that end finds nothing left to signal.
    setSwitchedOn(!switchedOn_);
    slider->setValue(switchedOn_ ? onEnd : offEnd);
}

void ExtendedToggle::setSwitchedOn(bool on)
{
    if (on == switchedOn_) return;
    switchedOn_ = on;
    Q_EMIT switchedOnChanged();
}
