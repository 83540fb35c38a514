#include "Session.h"

#include "InitialConsentPopup.h"
#include "SavingSystem.h"

#include "Bootstrap.h"
#include "LogWatch.h"
#include "Loop.h"
#include "Main.h"
#include "NetworkClient.h"
#include "Options.h"
#include "PlayFailure.h"
#include "Scenes.h"
#include "ScreenHost.h"
#include "SimulatedTime.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the window from drawing on its own: frames ask it to redraw, and drawing in software
// costs far more than a frame. Pictures are drawn on demand with grabWindow().
class DrawGate : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Above every scene and persistent node, as a popup would lie.
constexpr double overlayZ = 100000;

// Where playtest's own bits of QML say they come from; nothing lives there.
const char* const playtestSource = "qrc:/playtest/Overlay.qml";

// A template named by its type, "OptionsScreen" in the game's module or "Engine/Button" in
// another, made through the module's own registry wherever its file lies.
QByteArray templateSource(const QString& name)
{
    const auto slash = name.indexOf(QLatin1Char('/'));
    const QString module = slash < 0 ? QStringLiteral("Brindlemark") : name.left(slash);
    const QString type = slash < 0 ? name : name.mid(slash + 1);
    return QStringLiteral("import QtQuick\nimport %1\n%2 {}\n").arg(module, type).toUtf8();
}

int framesIn(double seconds)
{
    return static_cast<int>(std::llround(seconds / SimulatedTime::frameSeconds));
}

} // namespace

Session::Session(SimulatedTime& time, LogWatch& log, Settings settings)
    : time_(time), log_(log), settings_(std::move(settings))
{
    if (settings_.dataFolder.empty()) {
        ownFolder_.emplace();
        if (!ownFolder_->isValid()) throw PlayFailure("no temporary folder for the game's data can be made");
        dataFolder_ = ownFolder_->path().toStdString();
    } else {
        dataFolder_ = settings_.dataFolder;
    }
}

Session::~Session()
{
    close();
}

void Session::launch()
{
    open();
    checkLog();
}

Bootstrap& Session::game()
{
    if (!game_) throw PlayFailure("the game is not running");
    return *game_;
}

QQuickWindow& Session::window()
{
    return game().window();
}

engine::ScreenHost& Session::host()
{
    return game().host();
}

void Session::open()
{
    Bootstrap::Options options;
    options.dataFolder = dataFolder_;
    options.audio = false;
    options.windowSize = settings_.windowSize;
    options.safeArea = settings_.safeArea;
    options.seed = settings_.seed;
    // Frames are of simulated time, so a scene is built whole in one of them: what a script sees
    // must not depend on how fast this machine builds it.
    engine::Scenes::instance().setBuildWholeEachFrame(true);
    try {
        game_ = std::make_unique<Bootstrap>(options);
        // Before the start, whose login may be the first request refused.
        server_ = connectServer(*game_);
        watchRefusals();
        // As if the player had chosen it on an earlier run: saved, and the labels read again.
        if (!settings_.language.empty()) ::Options::setLang(settings_.language);
        drawGate_ = std::make_unique<DrawGate>();
        game_->window().installEventFilter(drawGate_.get());
        game_->start();
        // The window takes its size from the platform's events, as it would before a first frame.
        QCoreApplication::processEvents();
    } catch (const StartupError& e) {
        throw PlayFailure(std::string("the game does not start: ") + e.what());
    }
    if (server_) server_->setFault(fault_, faultEvent_);
}

void Session::close()
{
    // Made outside any scene, so nothing else destroys them; their hooks run as usual.
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
        if (*it) engine::Loop::instance().destroyNow(it->data());
    overlays_.clear();
    server_.reset();
    game_.reset();
    drawGate_.reset();
    // Whatever the old game posted or still had to send dies with it, as with its process.
    engine::Loop::instance().resetForTests();
    NetworkClient::instance().resetForTests();
}

void Session::checkLog()
{
    if (auto failure = log_.takeFailure()) throw PlayFailure(*failure);
}

void Session::frame()
{
    ++ticks_;
    // Queued work first, as an event loop does between frames: deferred deletes, queued signals,
    // and the animations that the last frame started, so that this step already moves them.
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents leaves objects deleted later alone (the delegates
    // a repeater lets go of, among them), which the game's own loop deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    time_.stepFrame();
    if (!game().background()) game().frame();
    acceptTerms();
    checkLog();
    // Requests that failed while the service did are all answered once it is back and settled.
    if (log_.serviceErrorsExcused() && !failingService() && server_ && server_->settled())
        log_.excuseServiceErrors(false);
}

bool Session::failingService() const
{
    return fault_ == ServerFault::Down || fault_ == ServerFault::Refuse || fault_ == ServerFault::Slow;
}

// The player accepted the terms on an earlier run, so no script is held up by them. A new account's
// first login wipes the preferences, so they are accepted again while the game scene is still to come.
void Session::acceptTerms()
{
    if (settings_.askTerms || engine::Scenes::instance().currentIndex() == gameSceneIndex) return;
    if (!SavingSystem::LoadBool(InitialConsentPopup::acceptedKey, false))
        SavingSystem::SaveBool(InitialConsentPopup::acceptedKey, true);
}

void Session::play(double seconds)
{
    if (seconds < 0) throw PlayFailure("time does not run backwards");
    for (int i = framesIn(seconds); i > 0; --i)
        frame();
}

bool Session::playUntil(double seconds, const std::function<bool()>& done)
{
    for (int i = framesIn(seconds); i > 0; --i) {
        frame();
        if (done()) return true;
    }
    return false;
}

void Session::away(double seconds)
{
    if (seconds < 0) throw PlayFailure("time does not run backwards");
    game().setBackground(true);
    checkLog();
    time_.pass(seconds);
    game().setBackground(false);
    checkLog();
}

void Session::relaunch(double seconds, bool untilGameScene)
{
    ++ticks_;
    game().shutdown();
    checkLog();
    closeBetweenRuns();
    startAgain(seconds, untilGameScene);
}

void Session::kill(double seconds, bool untilGameScene)
{
    ++ticks_;
    for (auto& overlay : overlays_)
        delete overlay.data();
    overlays_.clear();
    game().abandon();
    // A process that dies takes the game's process-wide state with it: the next start finds none.
    Main::ForgetSceneState();
    closeBetweenRuns();
    startAgain(seconds, untilGameScene);
}

void Session::setClock(double seconds)
{
    game().setBackground(true);
    checkLog();
    time_.shiftWall(seconds);
    game().setBackground(false);
    checkLog();
}

void Session::closeBetweenRuns()
{
    const nlohmann::ordered_json lastView = server_ ? server_->view() : nlohmann::ordered_json();
    close();
    if (betweenRuns_) betweenRuns_(lastView);
}

void Session::startAgain(double seconds, bool untilGameScene)
{
    // The device's clock is what may go back; its monotonic clock only ever moves on.
    if (seconds >= 0)
        time_.pass(seconds);
    else
        time_.shiftWall(seconds);
    open();
    checkLog();
    if (untilGameScene) playUntilGameScene();
}

bool Session::atGameScene()
{
    return engine::Scenes::instance().currentIndex() == gameSceneIndex;
}

void Session::playUntilGameScene()
{
    const bool up = playUntil(startLimitSeconds, [] { return atGameScene(); });
    if (!up)
        throw PlayFailure(
            fmt::format("the new start did not reach its game scene within {} s (scene {} is up)",
                        startLimitSeconds, engine::Scenes::instance().currentIndex()));
}

QQuickItem* Session::place(QQmlComponent& component, const QVariantMap& properties, const QString& name)
{
    if (component.isError())
        throw PlayFailure(
            fmt::format("{} does not load: {}", name.toStdString(), component.errorString().toStdString()));
    QObject* object = component.createWithInitialProperties(properties);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        throw PlayFailure(
            fmt::format("{} is no item: {}", name.toStdString(), component.errorString().toStdString()));
    }
    engine::ScreenHost& screen = host();
    item->setParentItem(&screen);
    item->setZ(overlayZ);
    item->setSize(screen.size());
    overlays_.emplace_back(item);
    checkLog();
    return item;
}

QQuickItem* Session::open(const QString& name, const QVariantMap& properties)
{
    if (name.endsWith(QLatin1String(".qml"))) {
        QQmlComponent component(&game().qml(), QUrl::fromLocalFile(name), QQmlComponent::PreferSynchronous);
        return place(component, properties, name);
    }
    QQmlComponent component(&game().qml());
    component.setData(templateSource(name), QUrl(QString::fromLatin1(playtestSource)));
    return place(component, properties, name);
}

QQuickItem* Session::build(const QByteArray& qml)
{
    QQmlComponent component(&game().qml());
    component.setData(qml, QUrl(QString::fromLatin1(playtestSource)));
    return place(component, {}, QStringLiteral("the sheet"));
}

void Session::setFault(ServerFault fault, std::string onlyEvent)
{
    // Kept first: after a start that failed there is no server to tell, and the next start takes it.
    fault_ = fault;
    faultEvent_ = std::move(onlyEvent);
    if (failingService()) log_.excuseServiceErrors(true);
    if (!server_) throw NotAvailable("no game server in this build");
    server_->setFault(fault_, faultEvent_);
}

void Session::setRefusalWatch(EmbeddedService::RefusalWatch watch)
{
    refusalWatch_ = std::move(watch);
    watchRefusals();
}

void Session::watchRefusals()
{
    if (!server_) return;
    server_->watchRefusals([this](const ServerRefusal& refusal) {
        refusals_.push_back(refusal);
        if (refusalWatch_) refusalWatch_(refusal);
    });
}

namespace {

// A live copy of part of the scene (a ShaderEffectSource, such as the eclipse's blur) is filled
// in one drawing and shown in the next.
bool showsLiveCopy(const QQuickItem* item)
{
    if (!item->isVisible()) return false;
    if (item->inherits("QQuickShaderEffectSource")) return true;
    const auto children = item->childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return showsLiveCopy(child); });
}

} // namespace

QImage Session::draw()
{
    if (showsLiveCopy(window().contentItem())) window().grabWindow();
    QImage image = window().grabWindow();
    if (image.isNull()) throw PlayFailure("the window could not be drawn");
    return image;
}
