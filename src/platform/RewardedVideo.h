#pragma once
// A rewarded-video ad network. The local stand-in shows a five-second card that can be closed early.

#include <functional>
#include <string>

namespace platform {

class RewardedVideo
{
public:
    struct Listener
    {
        std::function<void()> started;
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void(const std::string& reason)> showFailed;
    };

    virtual ~RewardedVideo() = default;
    virtual void initialize(const std::string& applicationKey) = 0;
    virtual bool available() const = 0;
    // Shows one video for a placement; the listener hears how it went.
    virtual void show(const std::string& placement, Listener listener) = 0;
    // The game went to the background (true) or came back (false).
    virtual void setPaused(bool paused) = 0;

    // Heard whenever a video becomes ready or stops being ready.
    std::function<void(bool available)> onAvailabilityChanged;
};

} // namespace platform
