/*
 * Plays a toast as two routines started together: one takes opacity and scale through fade in,
 * hold and fade out, the other moves the toast up. Each steps once a frame by the loop's delta
 * time. The hide flag is read on each step of the fade, so Hide cuts the fade in or the hold short
 * and then speeds up the fade out.
 */
#include "NotificationPopup.h"

#include "SoundManager.h"

#include <algorithm>

namespace {
// Rates are shares of the whole per second: 2.857143 fades in over 0.35 s and 1.3333334 fades out
// over 0.75 s. Unhurried, the toast lives about 0.35 + 1.35 + 0.75 = 2.45 s.
constexpr double fadeInRate = 2.857143;
constexpr double holdSeconds = 1.35;
constexpr double fadeOutRate = 1.3333334;
constexpr double hurriedFadeOutRate = 2.6666667;
constexpr double riseRate = 0.5555556;
constexpr double smallestScale = 0.8;
constexpr double designHeight = 1334;

double frameTime()
{
    return engine::Loop::instance().deltaTime();
}
} // namespace

NotificationPopup::NotificationPopup(QObject* parent) : SINGLETON_BASE(NotificationPopup)(parent) {}

void NotificationPopup::ShowPopup(const QString& title, const QString& description)
{
    canvasGroup->setProperty("title", title);
    canvasGroup->setProperty("description", description);
    SoundManager::PlaySound(SoundType::Info);
    stop("show");
    start(show(), "show");
    stop("rise");
    start(rise(), "rise");
}

engine::Routine NotificationPopup::show()
{
    // Starts from the opacity the node has, so a toast already in full view goes straight to the
    // hold.
    if (canvasGroup->opacity() < 1.0) {
        double e = canvasGroup->opacity();
        while (e < 1.0 && !hide) {
            co_await engine::EndOfFrame{};
            e = std::min(1.0, e + frameTime() * fadeInRate);
            canvasGroup->setOpacity(e);
            canvasGroup->setScale(smallestScale + (1.0 - smallestScale) * e);
        }
    }
    for (double held = 0; held < holdSeconds && !hide;) {
        co_await engine::EndOfFrame{};
        held += frameTime();
    }
    for (double e = 0; e < 1.0;) {
        co_await engine::EndOfFrame{};
        e = std::min(1.0, e + frameTime() * (hide ? hurriedFadeOutRate : fadeOutRate));
        canvasGroup->setOpacity(1.0 - e);
    }
    engine::Loop::instance().destroyLater(node());
}

engine::Routine NotificationPopup::rise()
{
    // With a share of 0.05 the toast climbs 0.05 * 1334 = 66.7 over 1.8 s.
    const double startY = canvasGroup->y();
    // Up the screen, which is towards smaller y here.
    const double endY = startY - moveDistanceRelative * designHeight;
    for (double e = 0; e < 1.0;) {
        co_await engine::EndOfFrame{};
        e += frameTime() * riseRate;
        canvasGroup->setY(startY + (endY - startY) * std::min(1.0, e));
    }
}

#include "moc_NotificationPopup.cpp"
