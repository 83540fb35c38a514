// Brindlemark: the game takes no arguments. It opens its window and plays until it is closed.

#include "Bootstrap.h"
#include "Log.h"
#include "Loop.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtCore/QtPlugin>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QRasterWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuick/QQuickWindow>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(BrindlemarkPlugin)

namespace {

volatile std::sig_atomic_t quitRequested = 0;
void onTerminate(int)
{
    quitRequested = 1;
}

// A local X display ":N" answers on its socket; anything else is left for Qt to try.
bool localDisplayAnswers(const std::string& display)
{
    if (display.empty() || display[0] != ':') return true;
    const std::string number = display.substr(1, display.find('.') - 1);
    return std::filesystem::exists("/tmp/.X11-unix/X" + number);
}

bool hasDisplay()
{
    for (const char* name : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value) return true;
    const char* display = std::getenv("DISPLAY");
    return display && *display && localDisplayAnswers(display);
}

// Draws at most once a game frame. Qt Quick's own animations ask for frames too, and would draw at
// the display's rate whatever the game's (the battery saver's 30 frames a second), and on while the
// window is hidden.
class DrawPacer : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || drawing_) return false;
        pending_ = true;
        return true;
    }
    // Draws what was asked for since the last frame.
    void draw(QWindow& window)
    {
        if (!pending_) return;
        pending_ = false;
        drawing_ = true;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
        drawing_ = false;
    }

private:
    bool pending_ = false;
    bool drawing_ = false;
};

// Frames come from a timer at the rate the game asks for, and stop while the window is hidden.
void driveFrames(Bootstrap& game, QTimer& timer, DrawPacer& pacer)
{
    auto interval = [] { return 1000 / std::max(1, engine::Loop::instance().targetFrameRate()); };
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(interval());
    game.window().installEventFilter(&pacer);
    QObject::connect(&timer, &QTimer::timeout, [&game, &pacer] {
        if (quitRequested)
            QGuiApplication::quit();
        else if (!game.background()) {
            game.frame();
            pacer.draw(game.window());
        }
    });
    static engine::Lifetime lifetime;
    engine::Loop::instance().targetFrameRateChanged.connect(
        lifetime, [&timer, interval](int) { timer.setInterval(interval()); });
    QObject::connect(&game.window(), &QWindow::visibilityChanged, [&game](QWindow::Visibility v) {
        game.setBackground(v == QWindow::Minimized || v == QWindow::Hidden);
    });
    timer.start();
}

// A window that says why the game cannot start, for a player who never sees a terminal.
class ProblemWindow : public QRasterWindow
{
public:
    explicit ProblemWindow(QString text) : text_(std::move(text))
    {
        setTitle(QStringLiteral("Brindlemark"));
        resize(520, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area(QPoint(0, 0), size());
        painter.fillRect(area, QColor(0x24, 0x33, 0x5A));
        painter.setPen(QColor(0xF8, 0xEA, 0xCB));
        QFont font = painter.font();
        font.setPixelSize(17);
        painter.setFont(font);
        painter.drawText(area.adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap, text_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { close(); }

private:
    QString text_;
};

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
    // The desktop entry of an installed game carries the same name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("brindlemark"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/art/app/brindlemark.svg")));
    engine::Log::captureQtMessages();
    std::signal(SIGTERM, onTerminate);
    std::signal(SIGINT, onTerminate);
    try {
        Bootstrap game({});
        game.start();
        QTimer frames;
        DrawPacer pacer;
        driveFrames(game, frames, pacer);
        QObject::connect(&app, &QGuiApplication::aboutToQuit, [&game] { game.shutdown(); });
        return app.exec();
    } catch (const StartupError& e) {
        std::fprintf(stderr, "Brindlemark cannot start: %s\n", e.what());
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            ProblemWindow problem(QStringLiteral("Brindlemark cannot start.\n\n") +
                                  QString::fromUtf8(e.what()));
            problem.show();
            app.exec();
        }
        return 1;
    }
}
