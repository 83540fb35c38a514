#pragma once
// Starts the game: fonts, the data folder and preferences, the outside services, the QML engine
// with the art, the window with its design-pixel host, and the two scenes. The program and playtest
// share it; each drives the frames its own way.

#include <QtCore/QMarginsF>
#include <QtCore/QSize>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class QQmlEngine;
class QQuickWindow;

namespace engine {
class ScreenHost;
}
namespace platform {
class DesktopAppServices;
class DesktopNotifications;
class LocalAnalytics;
class LocalRewardedVideo;
class LocalImageDownload;
class LocalSignIn;
class LocalStore;
class Preferences;
} // namespace platform
class EmbeddedService;

// A problem that keeps the game from starting, with the one message the player should read.
class StartupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Bootstrap
{
public:
    struct Options
    {
        // Empty: the per-user data folder.
        std::filesystem::path dataFolder;
        bool audio = true;
        QSize windowSize{450, 800};
        bool showWindow = true;
        std::uint64_t seed = 0;
        // Insets of bars and notches in window pixels, over the device's own: playtest's way to
        // see the game on a notched phone.
        QMarginsF safeArea;
    };

    explicit Bootstrap(Options options);
    ~Bootstrap();

    // The embedded server's tables, as the game carries them.
    static std::function<std::string(const std::string&)> serverTables();
    static std::function<std::optional<double>(const std::string&)> productPrices();

    QQuickWindow& window() { return *window_; }
    engine::ScreenHost& host() { return *host_; }
    QQmlEngine& qml() { return *qml_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    platform::Preferences& preferences() { return *preferences_; }
    // The embedded game server's side of the service; playtest sets its faults.
    EmbeddedService& service() { return *service_; }

    // Loads the first scene.
    void start();
    // One frame of the game, then a redraw request.
    void frame();
    // Going to the background and back: the game pauses and stops drawing.
    void setBackground(bool background);
    bool background() const { return background_; }
    // The quit steps, then the save of everything unsaved. Safe to call twice.
    void shutdown();
    // Dies as a killed process does: no quit steps, nothing unsaved written, no hook run.
    // Playtest's kill; the Bootstrap can only be destroyed afterwards.
    void abandon();

private:
    void loadFonts();
    void openPreferences();
    void openService();
    void savePreferences();
    void makeWindow(QSize size, bool show);

    Options options_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<platform::Preferences> preferences_;
    std::unique_ptr<platform::DesktopNotifications> notifications_;
    std::unique_ptr<platform::DesktopAppServices> appServices_;
    std::unique_ptr<platform::LocalAnalytics> analytics_;
    std::unique_ptr<platform::LocalSignIn> signIn_;
    std::unique_ptr<platform::LocalStore> store_;
    std::unique_ptr<platform::LocalRewardedVideo> rewardedVideo_;
    std::unique_ptr<platform::LocalImageDownload> imageDownload_;
    std::unique_ptr<EmbeddedService> service_;
    std::unique_ptr<QQmlEngine> qml_;
    std::unique_ptr<QQuickWindow> window_;
    engine::ScreenHost* host_ = nullptr;
    bool background_ = false;
    bool shutDown_ = false;
    bool savingFailed_ = false;
};
