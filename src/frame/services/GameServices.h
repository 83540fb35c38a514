#pragma once
// The outside services that the game uses, as chosen by the program that starts it: the real
// window and the embedded server for the game itself, simulated ones for playtest. Each stays
// alive for the whole process.

namespace platform {
class Analytics;
class AppServices;
class Notifications;
class Preferences;
class RewardedVideo;
class ServiceClient;
class SignIn;
class ImageDownload;
class LocalStore;
} // namespace platform

class GameServices
{
public:
    struct Set
    {
        platform::AppServices* app = nullptr;
        platform::Preferences* preferences = nullptr;
        platform::ServiceClient* service = nullptr;
        platform::Notifications* notifications = nullptr;
        platform::Analytics* analytics = nullptr;
        platform::SignIn* signIn = nullptr;
        platform::LocalStore* store = nullptr;
        platform::RewardedVideo* rewardedVideo = nullptr;
        platform::ImageDownload* imageDownload = nullptr;
    };

    static void install(Set services);
    // Each accessor throws when the program did not supply that service.
    static platform::AppServices& app();
    static platform::Preferences& preferences();
    static platform::ServiceClient& service();
    static bool hasService();
    static platform::Notifications& notifications();
    static bool hasNotifications();
    // None when the program installed no analytics: then nothing is sent.
    static platform::Analytics* analytics();
    static platform::SignIn& signIn();
    static bool hasSignIn();
    // The store and its sheet; none when the program installed no store: then nothing is sold.
    static platform::LocalStore* store();
    // None when the program installed no video network: then no video is ever ready.
    static platform::RewardedVideo* rewardedVideo();
    // None when the program installed no picture download: then signed-in profiles show none.
    static platform::ImageDownload* imageDownload();
};
