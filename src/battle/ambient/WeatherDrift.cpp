#include "WeatherDrift.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

namespace {

// How a value moves from one end to the other as an animation's progress goes from 0 to 1.
double between(double from, double to, double progress)
{
    return from + (to - from) * progress;
}

double eased(double progress)
{
    static const QEasingCurve swing(QEasingCurve::InOutSine);
    return swing.valueForProgress(progress);
}

// A speck's glow dims to this share at the bottom of each pulse.
constexpr double dimmest = 0.35;

// Where a back-and-forth eased between -amplitude and +amplitude stands, each way taking `half`.
double swing(int milliseconds, int half, double from, double to)
{
    const int within = milliseconds % (2 * half);
    return within < half ? between(from, to, eased(static_cast<double>(within) / half))
                         : between(to, from, eased(static_cast<double>(within - half) / half));
}

} // namespace

WeatherDrift::WeatherDrift(QQuickItem* parent) : QQuickItem(parent) {}

void WeatherDrift::setClock(double milliseconds)
{
    const bool changed = milliseconds != clock_;
    clock_ = milliseconds;
    // Placed even when the clock starts again at the moment it stood at.
    polish();
    if (changed) Q_EMIT clockChanged();
}

void WeatherDrift::enlist(int index, QQuickItem* speck, QQuickItem* picture, QObject* sway)
{
    if (!speck) return;
    specks_.push_back({index, speck, picture, sway});
    const Look look = lookAt(index, 0);
    speck->setSize({look.width, look.height});
    speck->setOpacity(peak_);
}

// The durations are whole milliseconds, cut as an animation's are; the moment is the clock's.
WeatherDrift::Look WeatherDrift::lookAt(int index, int milliseconds) const
{
    // Two spreads in [0, 1) that differ from speck to speck.
    const double seed = std::fmod(index * 0.618034, 1.0);
    const double seed2 = std::fmod(index * 0.754877 + 0.31, 1.0);
    const int lap = static_cast<int>(crossing_ * (1 - speedSpread_ / 2 + speedSpread_ * seed2));
    // The first lap starts part of the way along; the others run the whole path.
    const int firstLap = static_cast<int>(lap * (1 - seed));
    const int fade = static_cast<int>(lap / 8.0);

    Look look;
    look.width = size_ * (1 - sizeSpread_ / 2 + sizeSpread_ * seed2);
    look.height = look.width / aspect_;
    look.opacity = peak_;
    if (lap <= 0) return look;

    const double fieldWidth = width();
    const double fieldHeight = height();
    const double startX = travelX_ > fieldWidth / 2    ? -look.width
                          : travelX_ < -fieldWidth / 2 ? fieldWidth
                                                       : seed2 * fieldWidth - travelX_ / 2;
    const double startY = travelY_ > fieldHeight / 2 ? -look.height
                          : travelY_ < -fieldHeight / 2
                              ? fieldHeight
                              : (bandTop_ + seed2 * bandHeight_) * fieldHeight - travelY_ / 2;

    const int t = milliseconds;
    if (t < firstLap) {
        const double progress = static_cast<double>(t) / firstLap;
        look.x = between(startX + travelX_ * seed, startX + travelX_, progress);
        look.y = between(startY + travelY_ * seed, startY + travelY_, progress);
        // Out at the end of the first crossing.
        const int fadeStart = std::max(0, firstLap - fade);
        if (t >= fadeStart)
            look.opacity = between(peak_, 0, static_cast<double>(t - fadeStart) / (firstLap - fadeStart));
    } else {
        const int within = (t - firstLap) % lap;
        const double progress = static_cast<double>(within) / lap;
        look.x = between(startX, startX + travelX_, progress);
        look.y = between(startY, startY + travelY_, progress);
        // In at the start of each crossing and out at its end.
        if (fade > 0 && within < fade)
            look.opacity = between(0, peak_, static_cast<double>(within) / fade);
        else if (fade > 0 && within >= lap - fade)
            look.opacity = between(peak_, 0, static_cast<double>(within - (lap - fade)) / fade);
    }

    const int swayHalf = static_cast<int>(lap / swayWaves_ / 2);
    if (sway_ > 0 && swayHalf > 0) look.sway = swing(t, swayHalf, -sway_, sway_);
    if (spin_ != 0)
        look.rotation = between(360 * seed, 360 * seed + spin_, static_cast<double>(t % lap) / lap);
    const int glowHalf = static_cast<int>(lap / std::max(1.0, twinkles_) / 2);
    if (twinkles_ > 0 && glowHalf > 0) look.glow = swing(t, glowHalf, 1, dimmest);
    return look;
}

void WeatherDrift::updatePolish()
{
    std::erase_if(specks_, [](const Speck& speck) { return !speck.item; });
    const int now = static_cast<int>(std::llround(clock_));
    for (const Speck& speck : specks_) {
        const Look look = lookAt(speck.index, now);
        speck.item->setSize({look.width, look.height});
        speck.item->setPosition({look.x, look.y});
        speck.item->setOpacity(look.opacity);
        if (!speck.picture) continue;
        speck.picture->setRotation(look.rotation);
        speck.picture->setOpacity(look.glow);
        if (speck.sway && sway_ > 0) speck.sway->setProperty("x", look.sway);
    }
}
