/*
 * Refuses shows before initialisation and leaves the rest to the presenter.
 */
#include "LocalRewardedVideo.h"

namespace platform {

void LocalRewardedVideo::initialize(const std::string&)
{
    if (initialized_) return;
    initialized_ = true;
    if (onAvailabilityChanged) onAvailabilityChanged(true);
}

void LocalRewardedVideo::show(const std::string&, Listener listener)
{
    // Copied first because the listener is moved into the presenter, whose refusal must still be
    // reported.
    auto failed = listener.showFailed;
    if (!initialized_) {
        if (failed) failed("the video network is not initialised");
        return;
    }
    if (!presenter_ || !presenter_(std::move(listener))) {
        if (failed) failed("no video can be shown now");
    }
}

} // namespace platform
