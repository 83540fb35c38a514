// Brindlemark: the game takes no arguments. It opens its window and plays until it is closed.

#include "Bootstrap.h"
#include "Log.h"
#include "Loop.h"

#include <QtCore/QTimer>
#include <QtCore/QtPlugin>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuick/QQuickWindow>

#include <csignal>
#include <cstdio>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(BrindlemarkPlugin)

namespace {

volatile std::sig_atomic_t quitRequested = 0;
void onTerminate(int)
{
    quitRequested = 1;
}

bool hasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// Frames come from a timer at the rate the game asks for, and stop while the window is hidden.
void driveFrames(Bootstrap& game, QTimer& timer)
{
    auto interval = [] { return 1000 / std::max(1, engine::Loop::instance().targetFrameRate()); };
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval());
    QObject::connect(&timer, &QTimer::timeout, [&game] {
        if (quitRequested)
            QGuiApplication::quit();
        else if (!game.background())
            game.frame();
    });
    static engine::Lifetime lifetime;
    engine::Loop::instance().targetFrameRateChanged.connect(
        lifetime, [&timer, interval](int) { timer.setInterval(interval()); });
    QObject::connect(&game.window(), &QWindow::visibilityChanged, [&game](QWindow::Visibility v) {
        game.setBackground(v == QWindow::Minimized || v == QWindow::Hidden);
    });
    timer.start();
}

} // namespace

int main(int argc, char** argv)
{
    if (!hasDisplay()) {
        std::fprintf(stderr, "Brindlemark needs a display to show its window, and found none.\n");
        return 1;
    }
    // One thread for drawing: frames stay in step with the game loop.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brindlemark"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brindlemark"));
    QGuiApplication::setApplicationVersion(QStringLiteral("0.1.0"));
    engine::Log::captureQtMessages();
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    try {
        Bootstrap game({});
        game.start();
        QTimer frames;
        driveFrames(game, frames);
        QObject::connect(&app, &QGuiApplication::aboutToQuit, [&game] { game.shutdown(); });
        return app.exec();
    } catch (const StartupError& e) {
        std::fprintf(stderr, "Brindlemark cannot start: %s\n", e.what());
        return 1;
    }
}
