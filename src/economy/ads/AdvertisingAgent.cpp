#include "AdvertisingAgent.h"

bool AdvertisingAgent::Available()
{
    return false;
}

std::string AdvertisingAgent::providerName()
{
    return "local";
}
