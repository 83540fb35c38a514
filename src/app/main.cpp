#include "Log.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtQuick/QQuickWindow>

#include <csignal>

namespace {
volatile std::sig_atomic_t quitRequested = 0;
void onTerminate(int)
{
    quitRequested = 1;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    engine::Log::captureQtMessages();
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    QQuickWindow window;
    window.resize(750 / 2, 1334 / 2);
    window.show();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &app, [] {
        if (quitRequested) QGuiApplication::quit();
    });
    watch.start(100);
    return app.exec();
}
