#pragma once
// The desktop's stand-in for social and games-service sign-in: no network, no account. Signing in
// succeeds at once under the local name that the game supplies, with no picture; the sign-in lasts
// until signOut.

#include "SignIn.h"

#include <functional>
#include <set>

namespace platform {

class LocalSignIn : public SignIn
{
public:
    explicit LocalSignIn(std::function<std::string()> localName) : localName_(std::move(localName)) {}

    void initialize(std::function<void()> onReady) override;
    bool signedIn(SignInKind kind) const override { return signedIn_.count(kind) > 0; }
    void signIn(SignInKind kind, std::function<void(const SignInProfile&)> onDone,
                std::function<void(const std::string& error)> onFailed) override;
    void signOut(SignInKind kind) override { signedIn_.erase(kind); }

private:
    std::function<std::string()> localName_;
    std::set<SignInKind> signedIn_;
};

} // namespace platform
