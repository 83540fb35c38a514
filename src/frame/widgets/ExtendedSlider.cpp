#include "ExtendedSlider.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace {
// A share such as 29 of 100 comes out of floating point a hair below 29; this much is forgiven
// before cutting to a whole percent.
constexpr double percentTolerance = 1e-9;
} // namespace

void ExtendedSlider::onCreate()
{
    takeOwnSlider();
    if (!slider) throw std::logic_error("ExtendedSlider has no slider and sits on none");
    connect(slider, &engine::SliderBase::valueChanged, this, &ExtendedSlider::OnValueChanged);
    // The labels and the mask are right from the first frame, not only after the first change.
    OnValueChanged(slider->value());
}

void ExtendedSlider::takeOwnSlider()
{
    if (!slider) slider = qobject_cast<engine::SliderBase*>(node());
}

std::string ExtendedSlider::percentText(double value, double maximum)
{
    const double share = maximum != 0 ? value * 100.0 / maximum : 0.0;
    const double whole =
        share >= 0 ? std::floor(share + percentTolerance) : std::ceil(share - percentTolerance);
    return fmt::format("{}%", static_cast<long long>(whole));
}

std::string ExtendedSlider::floatText(double value)
{
    return fmt::format("{}", static_cast<float>(value));
}

void ExtendedSlider::OnValueChanged(double value)
{
    takeOwnSlider();
    if (!slider) return;
    const double maximum = slider->maximum();
    if (currentValueLabel) {
        const std::string text = percentage ? percentText(value, maximum) : floatText(value);
        currentValueLabel->setProperty("content", QString::fromStdString(text));
    }
    if (maxValueLabel) maxValueLabel->setProperty("content", QString::fromStdString(floatText(maximum)));
    if (mask) {
        if (value < maximum && !mask->clip())
            mask->setClip(true);
        else if (value == maximum)
            mask->setClip(false);
    }
}
