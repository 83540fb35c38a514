#pragma once
// Name sign-in with a social network or a games service: it only ever supplies a display name and
// a picture. The local stand-in, LocalSignIn, signs in at once under the player's local name.

#include <functional>
#include <string>

namespace platform {

enum class SignInKind
{
    SocialNetwork,
    GamesService
};

struct SignInProfile
{
    std::string firstName;
    std::string lastName;
    std::string displayName;
    // A picture address the web download below can fetch, or empty.
    std::string pictureUrl;
};

class SignIn
{
public:
    virtual ~SignIn() = default;
    virtual void initialize(std::function<void()> onReady) = 0;
    virtual bool signedIn(SignInKind kind) const = 0;
    // Asks the player to sign in; `onDone` hears the profile, `onFailed` why not.
    virtual void signIn(SignInKind kind, std::function<void(const SignInProfile&)> onDone,
                        std::function<void(const std::string& error)> onFailed) = 0;
    virtual void signOut(SignInKind kind) = 0;
    // The social network's overlay hides the game (false) and shows it again (true): the game's
    // clock stands still while it is hidden.
    std::function<void(bool gameShown)> onHideGame;
};

// Downloads a picture, such as a profile picture; the result is the file's bytes.
class ImageDownload
{
public:
    virtual ~ImageDownload() = default;
    virtual void fetch(const std::string& url, std::function<void(const std::string& bytes)> onDone,
                       std::function<void(const std::string& error)> onFailed) = 0;
};

} // namespace platform
