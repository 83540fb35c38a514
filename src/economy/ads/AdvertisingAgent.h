#pragma once
// The rewarded-video network: whether a video can be shown now, and the network's name for the
// ads record.

#include <functional>
#include <string>

class AdvertisingAgent
{
public:
    // What a video request is told; each request replaces the callbacks of the one before.
    struct Callbacks
    {
        std::function<void()> rewarded;
        std::function<void()> started;
        std::function<void()> showFailed;
        std::function<void()> closed;
    };

    // TODO(feature): ads: the rewarded-video stand-in; until it is built no video is ever ready.
    static bool Available();
    static std::string providerName();
    // Shows a rewarded video; without one ready the request fails at once.
    static void ShowVideo(Callbacks callbacks);
};
