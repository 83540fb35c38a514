/*
 * Signs the player in to a social network or the platform's games service and shows the result on
 * a button. Names, connected flags and the picture's address live in SavingSystem, so they outlast
 * the session, and the flags are mirrored into the user properties. A click on SocialButton starts
 * a login; the login saves the profile first and then calls back with the stored name, and for the
 * social network the button goes on to ask for the picture. Answers may arrive after an object is
 * gone, so callbacks that touch one hold a QPointer and check it.
 */
#include "AuthenticationLogic.h"

#include "GameServices.h"
#include "Globals.h"
#include "Log.h"
#include "Loop.h"
#include "NetworkHelper.h"
#include "SavingSystem.h"
#include "SignIn.h"
#include "UserProperties.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

#include <fmt/format.h>

namespace {

constexpr const char* facebookNameKey = "FacebookName";
constexpr const char* fbConnectedKey = "FBConnected";
constexpr const char* nativeNameKey = "NativeName";
constexpr const char* nativeConnectedKey = "NativeConnected";
constexpr const char* nativeLoginReport = "Google Play Login";
// The address of the social profile's picture, as the sign-in gave it.
constexpr const char* facebookPictureKey = "FacebookPicture";
// The picture is shown this many pixels across, however large it came.
constexpr int pictureSide = 128;

// "first last", without the blank when one of them is missing.
std::string displayName(const platform::SignInProfile& profile)
{
    // A missing part leaves a stray blank: "Ada" with no last name gives "Ada ", which is trimmed
    // below. With both missing only the blank remains and the result is empty, which both logins
    // treat as a failure.
    std::string name = fmt::format("{} {}", profile.firstName, profile.lastName);
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // For " Lee" the first letter is at 1 and the last at 3, so the length is 3 - 1 + 1 = 3.
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string AuthenticationLogic::facebookName()
{
    // Until a name has been saved this returns the notConnected text, so a non-empty result does
    // not prove a sign-in; fbConnected does.
    return SavingSystem::LoadString(facebookNameKey, notConnected);
}
void AuthenticationLogic::setFacebookName(const std::string& name)
{
    SavingSystem::SaveString(facebookNameKey, name);
}
bool AuthenticationLogic::fbConnected()
{
    return SavingSystem::LoadBool(fbConnectedKey, false);
}
void AuthenticationLogic::setFbConnected(bool connected)
{
    SavingSystem::SaveBool(fbConnectedKey, connected);
    // The saved flag and the user property change together here. Saving the key directly would
    // leave the property behind.
    Globals::userProperties().baseUserProperties.connected_facebook = connected;
}
std::string AuthenticationLogic::nativeName()
{
    return SavingSystem::LoadString(nativeNameKey, notConnected);
}
void AuthenticationLogic::setNativeName(const std::string& name)
{
    SavingSystem::SaveString(nativeNameKey, name);
}
bool AuthenticationLogic::nativeConnected()
{
    // Read back, so that a games-service sign-in is remembered like the social one.
    return SavingSystem::LoadBool(nativeConnectedKey, false);
}
void AuthenticationLogic::setNativeConnected(bool connected)
{
    SavingSystem::SaveBool(nativeConnectedKey, connected);
    Globals::userProperties().baseUserProperties.connected_google_play_games = connected;
}

void AuthenticationLogic::onEnable()
{
    // Also guards the next line: signIn() is asked for only once hasSignIn() has confirmed there
    // is one.
    if (!GameServices::hasSignIn()) return;
    platform::SignIn& signIn = GameServices::signIn();
    QPointer<AuthenticationLogic> self(this);
    // Set before initialize, so that a report arriving during start-up already finds its handler.
    signIn.onHideGame = [self](bool shown) {
        if (self) self->OnHideGame(shown);
    };
    signIn.initialize([] { engine::Log::info("Sign-in ready"); });
}

void AuthenticationLogic::FacebookLogin(std::function<void(const std::string&)> onSuccess,
                                        std::function<void()> onFailed)
{
    engine::Log::info("FacebookLogin");
    // Kept in members, not in the lambdas, so an answer uses the pair stored when it arrives; a
    // later FacebookLogin replaces both.
    fbLoginSuccessCallback = std::move(onSuccess);
    fbLoginFailedCallback = std::move(onFailed);
    // Holds a plain this, so whoever calls it later must first check that the object still exists,
    // as the two callbacks below do through self.
    auto fail = [this](const std::string& why) {
        engine::Log::info(fmt::format("result.Error = {}", why));
        if (fbLoginFailedCallback) fbLoginFailedCallback();
    };
    if (!GameServices::hasSignIn()) return fail("no sign-in on this device");
    QPointer<AuthenticationLogic> self(this);
    // The profile is the player's sign-in: it is never written to the log.
    GameServices::signIn().signIn(
        platform::SignInKind::SocialNetwork,
        [self, fail](const platform::SignInProfile& profile) {
            if (!self) return;
            const std::string name = displayName(profile);
            if (name.empty()) return fail("empty response");
            setFacebookName(name);
            // Must be saved before the success callback runs: SocialButton asks for the picture
            // from there, and GetFacebookProfileImage reads this address.
            SavingSystem::SaveString(facebookPictureKey, profile.pictureUrl);
            setFbConnected(true);
            if (self->fbLoginSuccessCallback) self->fbLoginSuccessCallback(facebookName());
        },
        [self, fail](const std::string& error) {
            if (self) fail(error);
        });
}

void AuthenticationLogic::NativeLogin(std::function<void(const std::string&)> onSuccess,
                                      std::function<void()> onFailed)
{
    // Captures the caller's callback and nothing of this object, so unlike FacebookLogin no
    // QPointer is needed: the setters used below are static.
    auto fail = [onFailed](const std::string& why) {
        NetworkHelper::NotifyError(nativeLoginReport, why);
        if (onFailed) onFailed();
    };
    if (!GameServices::hasSignIn()) return fail("no sign-in on this device");
    GameServices::signIn().signIn(
        platform::SignInKind::GamesService,
        [onSuccess, fail](const platform::SignInProfile& profile) {
            const std::string name = displayName(profile);
            if (name.empty()) return fail("empty response");
            setNativeName(name);
            setNativeConnected(true);
            if (onSuccess) onSuccess(nativeName());
        },
        fail);
}

void AuthenticationLogic::GetFacebookProfileImage(std::function<void(const std::string&)> onGetProfileImage)
{
    // Stored before the early return below, so a request that finds no address still replaces the
    // previous callback, and the new one is then not called.
    onGetFacebookProfileImage = std::move(onGetProfileImage);
    const std::string address = SavingSystem::LoadString(facebookPictureKey, "");
    platform::ImageDownload* download = GameServices::imageDownload();
    // A profile without a picture, or a device that downloads none, shows none.
    if (address.empty() || !download) return;
    QPointer<AuthenticationLogic> self(this);
    download->fetch(
        address,
        [self](const std::string& bytes) {
            if (self && self->onGetFacebookProfileImage) self->onGetFacebookProfileImage(bytes);
        },
        [](const std::string& error) {
            engine::Log::error(fmt::format("FacebookProfilePhotoCallback ERROR {}", error));
        });
}

void AuthenticationLogic::OnHideGame(bool isGameShown)
{
    // The argument is true while the game is shown, despite the method's name: true runs time at
    // 1, false stops it at 0.
    engine::Loop::instance().setTimeScale(isGameShown ? 1 : 0);
}

void SocialButton::onCreate()
{
    connect(button, &engine::Pressable::clicked, this, &SocialButton::OnClick);
}

void SocialButton::onEnable()
{
    if (socialPlatform == Facebook) {
        // The saved state is shown at once, without a new sign-in; only the picture has to be
        // fetched again.
        show(AuthenticationLogic::fbConnected(), AuthenticationLogic::facebookName());
        if (AuthenticationLogic::fbConnected()) askForPicture();
    } else
        show(AuthenticationLogic::nativeConnected(), AuthenticationLogic::nativeName());
}

void SocialButton::OnClick()
{
    QPointer<SocialButton> self(this);
    auto signedIn = [self](const std::string& name) {
        if (self) self->show(true, name);
    };
    if (socialPlatform == Facebook) {
        engine::Log::info(fmt::format("OnClickFacebook. Connected = {}", AuthenticationLogic::fbConnected()));
        // A connected button starts no second login; the click is only logged.
        if (AuthenticationLogic::fbConnected()) return;
        authenticationLogic->FacebookLogin(
            [self, signedIn](const std::string& name) {
                // The name appears first and the picture follows when its download ends, so a
                // failed download still leaves the button signed in.
                signedIn(name);
                if (self) self->askForPicture();
            },
            nullptr);
        return;
    }
    engine::Log::info(fmt::format("OnClickNative. Connected = {}", AuthenticationLogic::nativeConnected()));
    if (AuthenticationLogic::nativeConnected()) return;
    authenticationLogic->NativeLogin(signedIn, nullptr);
}

void SocialButton::askForPicture()
{
    if (!authenticationLogic) return;
    QPointer<SocialButton> self(this);
    authenticationLogic->GetFacebookProfileImage([self](const std::string& bytes) {
        if (self) self->ApplyProfileImage(bytes);
    });
}

void SocialButton::ApplyProfileImage(const std::string& profileImage)
{
    if (profileImage.empty()) {
        engine::Log::error("profileImage == null");
        return;
    }
    // A photograph comes as PNG or JPEG; a drawn picture as SVG. Either is shown as a square of its own.
    const QByteArray bytes = QByteArray::fromStdString(profileImage);
    QImage image;
    // Qt recognises the format from the bytes themselves. Only when no image reader accepts them
    // are they tried as SVG.
    if (!image.loadFromData(bytes)) {
        QSvgRenderer drawing(bytes);
        if (!drawing.isValid()) {
            engine::Log::error("profileImage == null");
            return;
        }
        image = QImage(pictureSide, pictureSide, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before drawing; otherwise the areas
        // the SVG leaves empty would show noise.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawing.render(&painter);
    }
    // Scales until the shorter side is 128 and crops nothing: 400 by 200 becomes 256 by 128. A
    // drawn SVG is already 128 by 128. The painter's scope has ended by now, so the image can be
    // replaced.
    image = image.scaled(pictureSide, pictureSide, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Embeds the picture in a data URL, so it can be shown without a file. Base64 is plain ASCII,
    // which makes the Latin-1 conversion lossless.
    picture_ = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    Q_EMIT changed();
}

void SocialButton::show(bool online, const std::string& name)
{
    online_ = online;
    // The name is dropped when offline, so the notConnected text that onEnable passes along does
    // not appear as a player's name.
    shownName_ = online ? QString::fromStdString(name) : QString();
    Q_EMIT changed();
}
