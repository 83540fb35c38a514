#pragma once
// The game under test across its launches: one data folder, the simulated clock, and the game's
// Bootstrap, which relaunch and kill replace as a new process would. Frames run only when the
// script plays, and the window draws only when a picture is asked for.

#include "ServerControl.h"

#include <QtCore/QByteArray>
#include <QtCore/QMarginsF>
#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Bootstrap;
class LogWatch;
class QObject;
class QQmlComponent;
class QQuickItem;
class QQuickWindow;
class SimulatedTime;
namespace engine {
class ScreenHost;
}

class Session
{
public:
    struct Settings
    {
        // Empty: a temporary folder of its own, removed with the session.
        std::filesystem::path dataFolder;
        QSize windowSize{450, 800};
        std::uint64_t seed = 1;
        // Empty: whatever the game chooses.
        std::string language;
        // The first start asks for the terms, as it does a new player; otherwise they count as
        // accepted on an earlier run.
        bool askTerms = false;
        // Insets of a notched phone's bars, in window pixels.
        QMarginsF safeArea;
    };

    // The scene index of the game's battle screen, as the Bootstrap registers it.
    static constexpr int gameSceneIndex = 1;
    // How long a new start may take to reach its game scene before the run fails.
    static constexpr double startLimitSeconds = 300;

    Session(SimulatedTime& time, LogWatch& log, Settings settings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The first start: the game shows its first scene; no frame has run yet.
    void launch();

    Bootstrap& game();
    QQuickWindow& window();
    engine::ScreenHost& host();
    SimulatedTime& time() { return time_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    std::uint64_t seed() const { return settings_.seed; }
    // What a phone's notch and gesture bar take at the window's top and foot.
    const QMarginsF& safeArea() const { return settings_.safeArea; }
    // The embedded server of this build, or none.
    ServerControl* server() { return server_.get(); }

    // One frame of 1/60 s. A failure in the log ends it with a PlayFailure.
    void frame();
    // Counts the frames and starts so far: the game's items change only when this does.
    std::uint64_t ticks() const { return ticks_; }
    void play(double seconds);
    // Plays until `done` holds after a frame, for at most `seconds`; returns whether it came.
    bool playUntil(double seconds, const std::function<bool()>& done);

    // The game goes to the background for a while: the clocks move, no frame runs.
    void away(double seconds);
    // The game quits the usual way, and starts again `seconds` later; unless told not to, it plays
    // until the game scene is up.
    void relaunch(double seconds, bool untilGameScene = true);
    // The game dies without a word, and starts again `seconds` later.
    void kill(double seconds, bool untilGameScene = true);
    // The device's owner sets its clock `seconds` on or back while the game waits in the
    // background: the wall clock jumps, the monotonic one does not move.
    void setClock(double seconds);
    // Runs at every relaunch and kill once the old game is gone and before the new one starts,
    // when nothing holds the saves open, with the server's view of the account as the old game
    // left it (null without a server).
    using BetweenRuns = std::function<void(const nlohmann::ordered_json& lastView)>;
    void setBetweenRuns(BetweenRuns check) { betweenRuns_ = std::move(check); }
    // Plays until the game scene is up; a start that takes too long throws a PlayFailure.
    void playUntilGameScene();
    static bool atGameScene();

    // Makes a template over the scene, filling the screen, as a popup lies: "OptionsScreen" is a
    // type of the game's module, "Engine/Button" one of the engine's, "Sheet.qml" a file of QML.
    // It lasts until the game closes.
    QQuickItem* open(const QString& name, const QVariantMap& properties = {});
    // The same from QML source: for sheets that lay out many templates.
    QQuickItem* build(const QByteArray& qml);

    // The fault, kept across starts; `refuse` may name the one event it refuses.
    void setFault(ServerFault fault, std::string onlyEvent = {});
    // Told of each request that the server refuses by its own rules, across every start.
    void setRefusalWatch(EmbeddedService::RefusalWatch watch);
    // Every request that the server refused by its own rules, across every start.
    const std::vector<ServerRefusal>& refusals() const { return refusals_; }
    // Draws the window as it stands.
    QImage draw();
    // Throws the first failure that the log saw since the last check.
    void checkLog();

private:
    void open();
    void close();
    void startAgain(double seconds, bool untilGameScene);
    // Closes the game, then runs the check between runs.
    void closeBetweenRuns();
    void acceptTerms();
    // Tells the refusals of the running server to the record and to the watch.
    void watchRefusals();
    QQuickItem* place(QQmlComponent& component, const QVariantMap& properties, const QString& name);

    SimulatedTime& time_;
    LogWatch& log_;
    // The service is set to fail, so the game's reports of failed requests are expected.
    bool failingService() const;
    Settings settings_;
    std::optional<QTemporaryDir> ownFolder_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<Bootstrap> game_;
    std::unique_ptr<ServerControl> server_;
    std::unique_ptr<QObject> drawGate_;
    std::vector<QPointer<QQuickItem>> overlays_;
    ServerFault fault_ = ServerFault::Up;
    std::string faultEvent_;
    EmbeddedService::RefusalWatch refusalWatch_;
    std::vector<ServerRefusal> refusals_;
    BetweenRuns betweenRuns_;
    std::uint64_t ticks_ = 0;
};
