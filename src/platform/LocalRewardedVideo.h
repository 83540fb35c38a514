#pragma once
// The desktop's stand-in for a rewarded-video network. No network and no video: once initialised it
// always has a "video" ready, and showing one hands the listener to a presenter, the card that the
// game draws for five seconds. The presenter says how it went through the listener itself; without
// one, or before initialisation, a show fails at once.

#include "RewardedVideo.h"

#include <functional>

namespace platform {

class LocalRewardedVideo : public RewardedVideo
{
public:
    using Presenter = std::function<bool(Listener listener)>;

    // The presenter returns false when it cannot show the card now.
    explicit LocalRewardedVideo(Presenter presenter) : presenter_(std::move(presenter)) {}

    void initialize(const std::string& applicationKey) override;
    bool available() const override { return initialized_; }
    void show(const std::string& placement, Listener listener) override;
    void setPaused(bool paused) override { paused_ = paused; }

    bool paused() const { return paused_; }

private:
    Presenter presenter_;
    bool initialized_ = false;
    bool paused_ = false;
};

} // namespace platform
