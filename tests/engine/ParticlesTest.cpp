/*
 * Checks a behaviour attached to a QML ParticleSystem against two states kept apart: whether it
 * plays, which play, stop and clear change, and the system's paused property, which follows the
 * scene-wide Pause.
 */
#include "Particles.h"
#include "Loop.h"
#include "Pause.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <gtest/gtest.h>

#include <memory>

using namespace engine;

TEST(Particles, PlayStopAndTheScenePause)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Particles
        ParticleSystem {
            running: false
            ItemParticle { delegate: Rectangle { width: 4; height: 4 } }
            Emitter { emitRate: 50; lifeSpan: 500 }
        })",
                      QUrl());
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto* system = qobject_cast<QQuickItem*>(made.get());
    auto* sparks = Behaviour::attach<Particles>(system);

    EXPECT_FALSE(sparks->playing());
    sparks->play();
    EXPECT_TRUE(sparks->playing());
    EXPECT_FALSE(system->property("paused").toBool());

    Pause::set(true);
    EXPECT_TRUE(system->property("paused").toBool());
    sparks->play(); // a burst asked for during the pause waits for it to end
    EXPECT_TRUE(system->property("paused").toBool());
    Pause::set(false);
    EXPECT_FALSE(system->property("paused").toBool());
    EXPECT_TRUE(system->property("running").toBool());

    sparks->stop();
    EXPECT_FALSE(sparks->playing());
    // Played again so that the false below is the work of clear(), not of the stop() before it.
    sparks->play();
    sparks->clear();
    EXPECT_FALSE(sparks->playing());
    // Destroyed by hand while its item is alive; made deletes the item only when the test returns.
    Loop::instance().destroyNow(sparks);
}
