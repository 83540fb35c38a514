#pragma once
// The desktop's stand-in for social and games-service sign-in: no network, no account. Signing in
// succeeds at once under the local name that the game supplies, with the local picture it is given;
// the sign-in lasts until signOut. Its download fetches pictures from the game's own resources.

#include "SignIn.h"

#include <functional>
#include <set>

namespace platform {

class LocalSignIn : public SignIn
{
public:
    // `picture` is the address of the local profile's picture, "qrc:/art/..." or empty for none.
    explicit LocalSignIn(std::function<std::string()> localName, std::string picture = {})
        : localName_(std::move(localName)), picture_(std::move(picture))
    {}

    void initialize(std::function<void()> onReady) override;
    bool signedIn(SignInKind kind) const override { return signedIn_.count(kind) > 0; }
    void signIn(SignInKind kind, std::function<void(const SignInProfile&)> onDone,
                std::function<void(const std::string& error)> onFailed) override;
    void signOut(SignInKind kind) override { signedIn_.erase(kind); }

private:
    std::function<std::string()> localName_;
    std::string picture_;
    std::set<SignInKind> signedIn_;
};

// Reads a picture of the game's resources ("qrc:/art/..."); any other address fails.
class LocalImageDownload : public ImageDownload
{
public:
    void fetch(const std::string& url, std::function<void(const std::string& bytes)> onDone,
               std::function<void(const std::string& error)> onFailed) override;
};

} // namespace platform
