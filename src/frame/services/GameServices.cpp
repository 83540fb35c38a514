/*
 * Holds one process-wide set of service pointers, which stays empty until install is called. Some
 * accessors go through require and throw when their service is absent, which the has functions let
 * a caller test first; the others hand out the pointer itself, which the caller must check for
 * null.
 */
#include "GameServices.h"

#include <stdexcept>

namespace {
GameServices::Set installed;

template <class T>
T& require(T* service, const char* name)
{
    // With no sign-in, for example, the message reads "no sign-in service was installed".
    if (!service) throw std::logic_error(std::string("no ") + name + " service was installed");
    return *service;
}
} // namespace

void GameServices::install(Set services)
{
    // Replaces the whole set: a service left null here is gone even if an earlier set had it.
    installed = services;
}
platform::AppServices& GameServices::app()
{
    return require(installed.app, "application");
}
platform::Preferences& GameServices::preferences()
{
    return require(installed.preferences, "preferences");
}
platform::ServiceClient& GameServices::service()
{
    return require(installed.service, "game service");
}
bool GameServices::hasService()
{
    return installed.service != nullptr;
}
platform::Notifications& GameServices::notifications()
{
    return require(installed.notifications, "notifications");
}
bool GameServices::hasNotifications()
{
    return installed.notifications != nullptr;
}
platform::Analytics* GameServices::analytics()
{
    return installed.analytics;
}

platform::SignIn& GameServices::signIn()
{
    return require(installed.signIn, "sign-in");
}
bool GameServices::hasSignIn()
{
    return installed.signIn != nullptr;
}

platform::LocalStore* GameServices::store()
{
    return installed.store;
}

platform::RewardedVideo* GameServices::rewardedVideo()
{
    return installed.rewardedVideo;
}

platform::ImageDownload* GameServices::imageDownload()
{
    return installed.imageDownload;
}
