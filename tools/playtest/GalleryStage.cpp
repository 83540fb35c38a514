/*
 * Passes each request of a gallery entry on to the session, the script runner or the game's
 * scenes, and adds a loop of its own only for dragging a target into reach.
 */
#include "GalleryStage.h"

#include "PlayFailure.h"
#include "Scenes.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "ScriptLine.h"
#include "ScriptRunner.h"
#include "Session.h"

#include <QtQuick/QQuickItem>

GalleryStage::GalleryStage(Session& session, ScriptRunner& runner) : session_(session), runner_(runner) {}

void GalleryStage::scene(int index)
{
    try {
        engine::Scenes::instance().load(index);
    } catch (const std::exception& e) {
        // A scene that fails to load is reported as a PlayFailure, with the message kept.
        throw PlayFailure(e.what());
    }
    session_.checkLog();
}

QQuickItem* GalleryStage::open(const QString& name, const QVariantMap& properties)
{
    return session_.open(name, properties);
}

QQuickItem* GalleryStage::build(const QByteArray& qml)
{
    return session_.build(qml);
}

void GalleryStage::play(double seconds)
{
    session_.play(seconds);
}

void GalleryStage::run(const std::string& command)
{
    runner_.runLine(ScriptLine::parse(0, command));
}

void GalleryStage::dragToAndTap(const std::string& target, const std::string& drag)
{
    constexpr int mostDrags = 20;
    // Time for a flick to come to rest.
    constexpr double restSeconds = 0.6;
    // Tries the aim without tapping; a PlayFailure here only means "not yet".
    const auto reachable = [&] {
        Screen screen(session_.window(), session_.host());
        screen.settle();
        try {
            screen.aim(target, false);
            return true;
        } catch (const PlayFailure&) {
            return false;
        }
    };
    // The target is tested before each drag, so one already in reach is not dragged. After twenty
    // drags the tap is run regardless.
    for (int i = 0; i < mostDrags && !reachable(); ++i) {
        run("drag " + drag);
        play(restSeconds);
    }
    run("tap " + target);
}
