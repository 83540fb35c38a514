#include "AdvertisingAgent.h"

bool AdvertisingAgent::Available()
{
    return false;
}

std::string AdvertisingAgent::providerName()
{
    return "local";
}

void AdvertisingAgent::ShowVideo(Callbacks callbacks)
{
    // TODO(feature): ads: the stand-in shows its card and tells how it went.
    if (callbacks.showFailed) callbacks.showFailed();
}
