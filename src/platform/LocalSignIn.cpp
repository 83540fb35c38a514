/*
 * Answers sign-in and picture requests on the spot: each callback runs before the call that took
 * it returns.
 */
#include "LocalSignIn.h"

#include <QtCore/QFile>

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
    // Recorded before onDone runs, so signedIn already answers true inside the callback. Each kind
    // is signed in separately.
    signedIn_.insert(kind);
    SignInProfile profile;
    profile.firstName = name;
    profile.displayName = name;
    profile.pictureUrl = picture_;
    if (onDone) onDone(profile);
}

void LocalImageDownload::fetch(const std::string& url, std::function<void(const std::string& bytes)> onDone,
                               std::function<void(const std::string& error)> onFailed)
{
    constexpr std::string_view scheme = "qrc:";
    QFile file;
    // Turns "qrc:/art/a.png" into ":/art/a.png", the form QFile opens. Any other scheme leaves the
    // name empty, which the next check rejects.
    if (url.starts_with(scheme)) file.setFileName(QString::fromStdString(":" + url.substr(scheme.size())));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (onFailed) onFailed("no picture at " + url);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (onDone) onDone(bytes.toStdString());
}

} // namespace platform
