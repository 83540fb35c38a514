#include "Scenes.h"
#include "Behaviour.h"
#include "Input.h"
#include "Loop.h"
#include "TestClock.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace engine;

namespace {

int hooks = 0;

class Witness : public Behaviour
{
protected:
    void onDisable() override { ++hooks; }
    void onDestroy() override { ++hooks; }
};

// One start of the game as far as scenes go: an engine, a window and its host.
struct Start
{
    explicit Start(const QUrl& scene)
    {
        persistent = new QQuickItem(window.contentItem());
        Scenes::instance().setup(&engine, window.contentItem(), persistent);
        Scenes::instance().registerScene(0, scene);
    }
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* persistent;
};

QUrl writeScene(const QTemporaryDir& folder)
{
    const std::string file = folder.filePath(QStringLiteral("Scene.qml")).toStdString();
    std::ofstream(file) << "import QtQuick\nItem {}\n";
    return QUrl::fromLocalFile(QString::fromStdString(file));
}

} // namespace

TEST(Scenes, AKilledStartRunsNoHookAndTheNextBuildsItsScenesAfresh)
{
    QTemporaryDir folder;
    const QUrl scene = writeScene(folder);
    hooks = 0;
    {
        auto first = std::make_unique<Start>(scene);
        Scenes::instance().load(0);
        QPointer<Witness> witness = Behaviour::attach<Witness>(Scenes::instance().current());
        playFrames(1);
        Scenes::instance().abandon();
        EXPECT_TRUE(witness.isNull());
        EXPECT_EQ(Scenes::instance().currentIndex(), -1);
    }
    EXPECT_EQ(hooks, 0);

    // The first engine is gone with the scenes it compiled; a new one must not reuse them.
    Start second(scene);
    Scenes::instance().load(0);
    ASSERT_NE(Scenes::instance().current(), nullptr);
    Behaviour::attach<Witness>(Scenes::instance().current());
    Scenes::instance().unload();
    EXPECT_EQ(hooks, 2);
}

TEST(Input, EscapeIsHeardAsTheBackKeyOnTheNextFrame)
{
    QQuickWindow window;
    Input::instance().attach(&window, window.contentItem());
    Lifetime listener;
    int backs = 0;
    Loop::instance().backPressed.connect(listener, [&] { ++backs; });

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&window, &held);
    EXPECT_EQ(backs, 0);
    playFrames(1);
    EXPECT_EQ(backs, 1);
    playFrames(1);
    EXPECT_EQ(backs, 1);
}
