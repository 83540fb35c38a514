#include "LocalSignIn.h"

namespace platform {

void LocalSignIn::initialize(std::function<void()> onReady)
{
    if (onReady) onReady();
}

void LocalSignIn::signIn(SignInKind kind, std::function<void(const SignInProfile&)> onDone,
                         std::function<void(const std::string& error)> onFailed)
{
    const std::string name = localName_ ? localName_() : std::string();
    if (name.empty()) {
        if (onFailed) onFailed("no local name to sign in with");
        return;
    }
    signedIn_.insert(kind);
    SignInProfile profile;
    profile.firstName = name;
    profile.displayName = name;
    if (onDone) onDone(profile);
}

} // namespace platform
