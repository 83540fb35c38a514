#pragma once
// The rewarded-video network: whether a video can be shown now, and the network's name for the
// ads record.

#include <string>

class AdvertisingAgent
{
public:
    // TODO(feature): ads: the rewarded-video stand-in; until it is built no video is ever ready.
    static bool Available();
    static std::string providerName();
};
