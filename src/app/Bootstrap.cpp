/*
 * Builds the game's long-lived parts in dependency order and takes them down again. The data
 * folder is opened early, because the preferences, the embedded service and several local services
 * keep their files in it; plain pointers to the services are then installed for the game, and the
 * window is built last. After that, start() loads the first scene and repeated frame() calls run
 * the loop, save changed preferences and ask for a redraw. Either shutdown() or abandon() ends the
 * run: they share one flag, so whichever comes first decides whether unsaved preferences are
 * written.
 */
#include "Bootstrap.h"

#include "AppServices.h"
#include "ArtProvider.h"
#include "AudioSource.h"
#include "Clocks.h"
#include "Config.h"
#include "DataFolder.h"
#include "DesktopNotifications.h"
#include "EmbeddedService.h"
#include "GameServices.h"
#include "Input.h"
#include "LocalAnalytics.h"
#include "LocalRewardedVideo.h"
#include "LocalSignIn.h"
#include "LocalStore.h"
#include "Log.h"
#include "Loop.h"
#include "Options.h"
#include "Preferences.h"
#include "Random.h"
#include "RewardedVideoCard.h"
#include "SavingSystem.h"
#include "Scenes.h"
#include "ScreenHost.h"
#include "ServerTables.h"
#include "TextResources.h"
#include "TextTable.h"
#include "WireNumbers.h"

#include <QtCore/QLocale>
#include <QtGui/QFontDatabase>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

namespace {

constexpr int loadingSceneIndex = 0;
constexpr int gameSceneIndex = 1;
const char* const loadingScene = "qrc:/qt/qml/Brindlemark/LoadingScene.qml";
const char* const gameScene = "qrc:/qt/qml/Brindlemark/GameScene.qml";
const char* const preferencesFile = "preferences.db";
// The analytics stand-in's events, one JSON line each.
const char* const analyticsFile = "analytics.jsonl";
const char* const notificationsFile = "notifications.json";
// The store stand-in's purchases that wait to be granted.
const char* const storeFile = "store.json";
#ifdef BRINDLEMARK_PREVIEW_BUILD
constexpr bool previewBuild = true;
#else
constexpr bool previewBuild = false;
#endif

} // namespace

Bootstrap::Bootstrap(Options options) : options_(std::move(options))
{
    // The option can turn sound off but not on: where the audio source is already disabled, audio
    // = true leaves it disabled.
    engine::AudioSource::setEnabled(options_.audio && engine::AudioSource::enabled());
    engine::Random::game().seed(options_.seed);
    engine::Random::cosmetic().seed(options_.seed);
    loadFonts();
    // Sets dataFolder_, which openService() and the file paths below read, so it has to come
    // before them.
    openPreferences();
    openService();
    // The game's world is reachable exactly while its server is open.
    appServices_ = std::make_unique<platform::DesktopAppServices>([this] { return service_->available(); },
                                                                  previewBuild);
    analytics_ = std::make_unique<platform::LocalAnalytics>(dataFolder_ / analyticsFile);
    // The desktop signs in under the name the player chose in the game, with a picture of its own.
    signIn_ = std::make_unique<platform::LocalSignIn>(
        [] { return SavingSystem::LoadString("HeroName", "Hero"); }, "qrc:/art/icons/player-picture.svg");
    imageDownload_ = std::make_unique<platform::LocalImageDownload>();
    store_ = std::make_unique<platform::LocalStore>(dataFolder_ / storeFile, productPrices());
    // The desktop's videos are the game's own five-second card.
    rewardedVideo_ =
        std::make_unique<platform::LocalRewardedVideo>([](platform::RewardedVideo::Listener listener) {
            return RewardedVideoCard::present(std::move(listener));
        });
    // The game gets raw pointers while this object keeps the ownership, which is why the
    // destructor installs an empty set before the members are destroyed.
    GameServices::install({appServices_.get(), preferences_.get(), service_.get(), notifications_.get(),
                           analytics_.get(), signIn_.get(), store_.get(), rewardedVideo_.get(),
                           imageDownload_.get()});
    SavingSystem::attach(preferences_.get());
    // A saved battery-save mode holds from the first frame, not only once the options are opened.
    ::Options::applyFrameRate();
    // Reads the safe area from appServices_, so the services must exist by now.
    makeWindow(options_.windowSize, options_.showWindow);
    // The loading scene already speaks the player's language.
    try {
        Config::initLabels();
    } catch (const std::exception& e) {
        throw StartupError(std::string("The game's texts are missing: ") + e.what());
    }
}

Bootstrap::~Bootstrap()
{
    // Runs while the window, the engine and the services still exist, since the quit steps and the
    // scenes may use them. After abandon() it returns at once, so a killed game saves nothing
    // here.
    shutdown();
    // The window goes before the engine because items still in it may come from QML, and the loop
    // drops its engine pointer before qml_ frees the object.
    window_.reset();
    engine::Loop::instance().setQmlEngine(nullptr);
    qml_.reset();
    GameServices::install({});
    SavingSystem::attach(nullptr);
}

void Bootstrap::loadFonts()
{
    // The fonts are the process's: a second start in the same process (playtest's relaunch) would
    // only register copies of them.
    static bool loaded = false;
    if (loaded) return;
    // Set before the loop, so a font that fails is not tried again. A failure, which Qt reports as
    // -1, is logged and the start goes on.
    loaded = true;
    for (const char* font : {":/fonts/Vollkorn-Black.ttf", ":/fonts/Vollkorn-Bold.ttf",
                             ":/fonts/Lato-Black.ttf", ":/fonts/Lato-Bold.ttf", ":/fonts/Lato-Regular.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(font)) < 0)
            engine::Log::error(std::string("font missing: ") + font);
}

// Storage failures leave here as StartupError, the type main() catches to tell the player why the
// game cannot start.
void Bootstrap::openPreferences()
{
    try {
        dataFolder_ = options_.dataFolder.empty() ? platform::dataFolder()
                                                  : platform::prepareFolder(options_.dataFolder);
        // Every part of the game that keeps a file finds it here.
        platform::useDataFolder(dataFolder_);
        preferences_ = std::make_unique<platform::Preferences>(dataFolder_ / preferencesFile);
        notifications_ = std::make_unique<platform::DesktopNotifications>(dataFolder_ / notificationsFile);
    } catch (const platform::StorageError& e) {
        throw StartupError(e.what());
    }
}

// The stand-in store prices each product by the game's products table, in US dollars.
std::function<std::optional<double>(const std::string&)> Bootstrap::productPrices()
{
    // Captures nothing, so it stays valid after the Bootstrap is gone. The table is read again on
    // each call; column 0 is matched against the id and column 2 is parsed as the price. For the
    // row "gems,Bag,4.99", the id "gems" parses "4.99". Rows with fewer than three columns are
    // skipped, the first match wins, and an unknown id gives nullopt.
    return [](const std::string& id) -> std::optional<double> {
        for (const rules::Row& row : rules::splitTable(TextResources::read("config/in_app_products"), ','))
            if (row.size() > 2 && row[0] == id) return rules::parseNumberText(row[2]);
        return std::nullopt;
    };
}

std::function<std::string(const std::string&)> Bootstrap::serverTables()
{
    // A name that begins with gamePrefix loses the prefix and is read from the game's own tables:
    // the prefix followed by "items" reads "config/items", while plain "items" reads
    // "config/server/items".
    return [](const std::string& name) {
        const std::string_view game = server::ServerTables::gamePrefix;
        if (name.starts_with(game)) return TextResources::read("config/" + name.substr(game.size()));
        return TextResources::read("config/server/" + name);
    };
}

void Bootstrap::openService()
{
    EmbeddedService::Options options;
    options.server.folder = dataFolder_;
    options.server.tables = serverTables();
    // The current clock is looked up at each call instead of being captured once, so a clock that
    // is replaced later is followed.
    options.server.wallClock = [] { return engine::Clocks::current().wallMilliseconds(); };
    options.server.seed = options_.seed;
    options.server.preview = previewBuild;
    // This queue is what puts the service's answers on a later frame.
    options.post = [](std::function<void()> step) { engine::Loop::instance().post(std::move(step)); };
    options.monotonic = [] { return engine::Clocks::current().monotonicSeconds(); };
    // The embedded service has no address to place the player by, so the device's region stands in.
    options.country = QLocale::territoryToCode(QLocale::system().territory()).toStdString();
    service_ = std::make_unique<EmbeddedService>(std::move(options));
    // The service's constructor keeps a failed opening as text instead of throwing it, so the
    // check has to be made here to stop the start.
    if (!service_->storageProblem().empty()) throw StartupError(service_->storageProblem());
    if (const std::string notice = service_->storageNotice(); !notice.empty()) engine::Log::info(notice);
}

void Bootstrap::makeWindow(QSize size, bool show)
{
    qml_ = std::make_unique<QQmlEngine>();
    qml_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The QML engine takes ownership of the provider, so nothing here deletes it.
    qml_->addImageProvider(QStringLiteral("art"), new engine::ArtProvider(QStringLiteral(":/art")));
    engine::Loop::instance().setQmlEngine(qml_.get());

    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(QStringLiteral("Brindlemark"));
    window_->setColor(QColor(0x14, 0x1C, 0x30));
    window_->resize(size);
    // Owned by the window's content item, as the persistent layer is by the host; host_ dangles
    // once window_ is reset.
    host_ = new engine::ScreenHost(window_->contentItem());
    host_->setSafeArea(appServices_->safeArea() + options_.safeArea);
    auto* persistent = new QQuickItem(host_);
    persistent->setObjectName(QStringLiteral("Persistent"));
    // Siblings default to z 0, so the persistent layer is drawn above them.
    persistent->setZ(1);

    engine::Scenes& scenes = engine::Scenes::instance();
    scenes.setup(qml_.get(), host_, persistent);
    scenes.registerScene(loadingSceneIndex, QUrl(QString::fromLatin1(loadingScene)));
    scenes.registerScene(gameSceneIndex, QUrl(QString::fromLatin1(gameScene)));
    engine::Input::instance().attach(window_.get(), host_);
    if (show) window_->show();
}

// Any load failure becomes a StartupError, so the caller has one type to catch for a game that
// cannot start.
void Bootstrap::start()
{
    try {
        engine::Scenes::instance().load(loadingSceneIndex);
    } catch (const std::exception& e) {
        throw StartupError(std::string("The game's first screen does not load: ") + e.what());
    }
}

void Bootstrap::frame()
{
    engine::Loop::instance().frame();
    // Comes after the loop's step, so changes made during this frame are written in the same
    // frame; a clean frame skips the write.
    if (preferences_->dirty()) savePreferences();
    window_->update();
}

// Failures stop here and are not thrown, so a full disk does not end the frame loop or cut
// shutdown() short.
void Bootstrap::savePreferences()
{
    try {
        preferences_->flush();
        savingFailed_ = false;
    } catch (const std::exception& e) {
        // Said once until a save works again, not sixty times a second.
        if (!savingFailed_) engine::Log::error(e.what(), "saving preferences");
        savingFailed_ = true;
    }
}

void Bootstrap::setBackground(bool background)
{
    // Window visibility can change without crossing between shown and hidden, so a repeated state
    // must not emit the pause signal again.
    if (background == background_) return;
    background_ = background;
    engine::Loop::instance().applicationPaused.emit(background);
    // Follows the signal, so what its listeners store on pausing is written too.
    savePreferences();
}

void Bootstrap::shutdown()
{
    if (shutDown_) return;
    // Set before the signal, so a listener that leads back here returns at once. main() calls this
    // on aboutToQuit, and the destructor calls it again.
    shutDown_ = true;
    engine::Loop::instance().applicationQuitting.emit();
    engine::Scenes::instance().unload();
    engine::Loop::instance().flushDestruction();
    // Last, so that whatever the quit steps, the unloading scenes and the destroyed objects stored
    // is included.
    savePreferences();
}

void Bootstrap::abandon()
{
    if (shutDown_) return;
    // Turns the destructor's later shutdown() into a no-op, which would otherwise emit the quit
    // signal and save.
    shutDown_ = true;
    engine::Scenes::instance().abandon();
    preferences_->discardChanges();
}
