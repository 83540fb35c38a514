/*
 * Drives the Scenes singleton through loading, unloading, abandoning and background building, with
 * scene files written to a temporary folder. A Start hands its own engine and window to the
 * singleton; since the singleton outlives it, a later Start takes over by calling setup again.
 * Teardown is observed from outside, through hook counts, QPointers and Qt's log messages.
 */
#include "Scenes.h"
#include "Behaviour.h"
#include "Display.h"
#include "Localizer.h"
#include "Loop.h"
#include "TestClock.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlIncubator>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

using namespace engine;

namespace {

// Counts disable and destroy hooks together, so one full teardown of a Witness adds two and an
// abandoned one adds none.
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
    // Members are destroyed in reverse order, so the window and the items under it go while the
    // engine still exists.
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* persistent;
};

QUrl writeScene(const QTemporaryDir& folder)
{
    const std::string file = folder.filePath(QStringLiteral("Scene.qml")).toStdString();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // URL is returned.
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
    // Read after the first Start is gone, so a hook run late, by the destruction of its window or
    // engine, would count too.
    EXPECT_EQ(hooks, 0);

    // The first engine is gone with the scenes it compiled; a new one must not reuse them.
    Start second(scene);
    Scenes::instance().load(0);
    ASSERT_NE(Scenes::instance().current(), nullptr);
    Behaviour::attach<Witness>(Scenes::instance().current());
    Scenes::instance().unload();
    // One onDisable and one onDestroy, both from unload(), as the count stood at 0 before.
    EXPECT_EQ(hooks, 2);
}

TEST(Scenes, TheEnginesSingletonsOutliveAnEngineThatUsedThem)
{
    // A QPointer turns null when its object is deleted, so it shows whether an engine took the
    // singleton with it.
    QPointer<Localizer> localizer(&Localizer::instance());
    QPointer<Display> display(&Display::instance());
    for (int start = 0; start < 2; ++start) {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Engine\n"
                          "QtObject { property double both: Localizer.revision + Display.pixelScale }\n",
                          QUrl(QStringLiteral("qrc:/Singletons.qml")));
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
    }
    EXPECT_FALSE(localizer.isNull());
    EXPECT_FALSE(display.isNull());
}

TEST(Scenes, ALoadStoppedHalfWayLeavesNothingBuilding)
{
    // So many texts that one frame's share of building cannot finish them (empty items, made in a
    // microsecond each, a fast machine finishes).
    constexpr int items = 6000;
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("Big.qml")).toStdString();
    {
        std::ofstream out(file);
        out << "import QtQuick\nItem {\n";
        for (int i = 0; i < items; ++i)
            out << "    Text { text: \"" << i << "\" }\n";
        out << "}\n";
    }
    // Static, because a Qt message handler is a plain function pointer and its lambda can capture
    // nothing.
    static int unfinished = 0;
    unfinished = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            if (m.contains(QLatin1String("in the process of being created"))) ++unfinished;
        });
    {
        Start start(QUrl::fromLocalFile(QString::fromStdString(file)));
        auto load = Scenes::instance().loadInBackground(0);
        playFrames(1);
        ASSERT_FALSE(load->isDone());
        Scenes::instance().unload();
    }
    // Restored only after Start is destroyed, so warnings from the teardown of its window and
    // engine are counted as well.
    qInstallMessageHandler(previous);
    EXPECT_EQ(unfinished, 0);
}

TEST(Scenes, APersistentNodeOutlivesTheSceneThatMadeIt)
{
    QTemporaryDir folder;
    const std::string file = folder.filePath(QStringLiteral("Kept.qml")).toStdString();
    std::ofstream(file)
        << "import QtQuick\nimport Engine\nItem { Node { objectName: \"Kept\"; persistent: true } }\n";
    Start start(QUrl::fromLocalFile(QString::fromStdString(file)));
    Scenes::instance().registerScene(1, writeScene(folder));
    Scenes::instance().load(0);
    QPointer<QObject> kept = Scenes::instance().current()->findChild<QObject*>(QStringLiteral("Kept"));
    ASSERT_FALSE(kept.isNull());
    Scenes::instance().load(1);
    playFrames(1);
    EXPECT_FALSE(kept.isNull());
    // The visual parent is compared: the node has moved out of its scene to the persistent item,
    // which load(1) leaves alone.
    EXPECT_EQ(static_cast<QQuickItem*>(kept.data())->parentItem(), start.persistent);
    Scenes::instance().unload();
}
