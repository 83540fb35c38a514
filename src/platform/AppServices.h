#pragma once
// What the game asks of the device it runs on: frame rate, screen sleep, reachability, version and
// device names, safe area, opening a web page.

#include <QtCore/QMarginsF>
#include <QtCore/QUrl>

#include <functional>
#include <string>

namespace platform {

enum class Reachability
{
    None,
    MobileData,
    LocalNetwork
};

class AppServices
{
public:
    virtual ~AppServices() = default;

    virtual void setTargetFrameRate(int fps) = 0;
    virtual void setScreenNeverSleeps(bool never) = 0;
    virtual Reachability reachability() const = 0;
    virtual std::string applicationVersion() const = 0;
    virtual std::string deviceName() const = 0;
    virtual std::string deviceModel() const = 0;
    virtual double dpi() const = 0;
    // Insets of the system's bars and notches, in window pixels.
    virtual QMarginsF safeArea() const = 0;
    // Opens a page in the system's browser; returns whether it could.
    virtual bool openUrl(const QUrl& url) = 0;
    // Whether this is a preview build, with its developer keys.
    virtual bool previewBuild() const = 0;
};

// The desktop stand-in. Reachability is whatever the supplied test says: here, whether the
// game's server is open.
class DesktopAppServices : public AppServices
{
public:
    explicit DesktopAppServices(std::function<bool()> serviceOpen, bool preview);

    void setTargetFrameRate(int fps) override;
    // A desktop's screen sleeps by its owner's settings, which a game leaves alone.
    void setScreenNeverSleeps(bool) override {}
    Reachability reachability() const override;
    std::string applicationVersion() const override;
    std::string deviceName() const override;
    std::string deviceModel() const override;
    double dpi() const override;
    QMarginsF safeArea() const override { return {}; }
    bool openUrl(const QUrl& url) override;
    bool previewBuild() const override { return preview_; }

private:
    std::function<bool()> serviceOpen_;
    bool preview_;
};

} // namespace platform
