/*
 * Runs a timed card in place of a video. present hands the listener to show, which raises the
 * card, reports the start and runs play; the end of the countdown and the close button both lead
 * to finish, which reports the outcome. Until then showing_ keeps a second request out.
 */
#include "RewardedVideoCard.h"

#include "Loop.h"
#include "Node.h"

#include <cmath>

namespace {

constexpr double step = 0.1;

} // namespace

bool RewardedVideoCard::present(platform::RewardedVideo::Listener listener)
{
    RewardedVideoCard* card = instance();
    if (!card || card->showing_) return false;
    card->show(std::move(listener));
    return true;
}

void RewardedVideoCard::onCreate()
{
    claimInstance();
    connect(closeButton, &engine::Pressable::clicked, this, [this] {
        if (showing_) finish(false);
    });
}

void RewardedVideoCard::onDestroy()
{
    releaseInstance();
}

int RewardedVideoCard::secondsLeft() const
{
    // The tiny subtraction absorbs the rounding left by adding steps of 0.1: 3.0000000001 seconds
    // left show as 3, where a plain ceil would give 4.
    return static_cast<int>(std::ceil(std::max(0.0, length - elapsed_) - 1e-9));
}

void RewardedVideoCard::show(platform::RewardedVideo::Listener listener)
{
    listener_ = std::move(listener);
    showing_ = true;
    elapsed_ = 0;
    Q_EMIT changed();
    engine::Node::setActive(card, true);
    // The card is up before anyone hears that the video started.
    auto started = listener_.started;
    if (started) started();
    start(play(), "play");
}

engine::Routine RewardedVideoCard::play()
{
    // Real time: the battle pauses under the card, and the card must not pause with it.
    while (elapsed_ < length) {
        co_await engine::RealSeconds{step};
        elapsed_ = std::min(length, elapsed_ + step);
        Q_EMIT changed();
    }
    finish(true);
}

void RewardedVideoCard::finish(bool earned)
{
    stop("play");
    showing_ = false;
    engine::Node::setActive(card, false);
    // The listener is moved out before it is called, and showing_ is already false, so a callback
    // may present the card again without losing the new listener.
    platform::RewardedVideo::Listener listener = std::move(listener_);
    listener_ = {};
    if (earned && listener.rewarded) listener.rewarded();
    if (listener.closed) listener.closed();
}

#include "moc_RewardedVideoCard.cpp"
