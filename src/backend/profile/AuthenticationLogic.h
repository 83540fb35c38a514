#pragma once
// Social and games-service sign-in for the profile screen. Signing in only fetches a display name
// to show there: the game's account is not linked, nothing is sent to the service but an error
// report when the games service refuses, and no game state changes. The names and flags live in
// saved preferences until they are wiped; there is no sign-out.

#include "Behaviour.h"
#include "Pressable.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>

class AuthenticationLogic : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* notConnected = "Not connected";

    explicit AuthenticationLogic(QObject* parent = nullptr) : Behaviour(parent) {}

    static std::string facebookName();
    static void setFacebookName(const std::string& name);
    static bool fbConnected();
    static void setFbConnected(bool connected);
    static std::string nativeName();
    static void setNativeName(const std::string& name);
    static bool nativeConnected();
    static void setNativeConnected(bool connected);

    // The social network's sign-in: `onSuccess` hears the display name. Either callback may be empty.
    void FacebookLogin(std::function<void(const std::string&)> onSuccess, std::function<void()> onFailed);
    // The games service's sign-in, the same way.
    void NativeLogin(std::function<void(const std::string&)> onSuccess, std::function<void()> onFailed);
    // The signed-in social profile's picture: `onGetProfileImage` hears the picture file's bytes.
    // Nothing is heard when the profile has no picture.
    void GetFacebookProfileImage(std::function<void(const std::string&)> onGetProfileImage);
    // The social network's overlay hides the game (false) or shows it again (true).
    void OnHideGame(bool isGameShown);

protected:
    void onEnable() override;

private:
    std::function<void(const std::string&)> fbLoginSuccessCallback;
    std::function<void()> fbLoginFailedCallback;
    std::function<void(const std::string&)> onGetFacebookProfileImage;
};

// A sign-in button of the profile screen, one per platform: signed out it offers sign-in; signed
// in it shows the name it signed in under.
class SocialButton : public engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthenticationLogic* authenticationLogic MEMBER authenticationLogic REQUIRED)
    // 0 the social network, 1 the games service.
    Q_PROPERTY(int socialPlatform MEMBER socialPlatform REQUIRED)
    Q_PROPERTY(engine::Pressable* button MEMBER button REQUIRED)
    Q_PROPERTY(bool online READ online NOTIFY changed)
    // The name signed in under, or empty while signed out.
    Q_PROPERTY(QString shownName READ shownName NOTIFY changed)
    // The signed-in profile's picture as an image address, or empty while there is none.
    Q_PROPERTY(QString picture READ picture NOTIFY changed)

public:
    enum SocialPlatform
    {
        Facebook = 0,
        NativePlatform = 1
    };

    explicit SocialButton(QObject* parent = nullptr) : Behaviour(parent) {}

    void OnClick();
    // Shows a picture file's bytes (PNG, JPEG or SVG) as the profile's picture.
    void ApplyProfileImage(const std::string& profileImage);
    bool online() const { return online_; }
    QString picture() const { return picture_; }
    QString shownName() const { return shownName_; }

Q_SIGNALS:
    void changed();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void show(bool online, const std::string& name);
    void askForPicture();

    AuthenticationLogic* authenticationLogic = nullptr;
    int socialPlatform = Facebook;
    engine::Pressable* button = nullptr;
    bool online_ = false;
    QString shownName_;
    QString picture_;
};
