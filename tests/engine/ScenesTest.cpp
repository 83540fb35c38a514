#include "Scenes.h"
#include "Loop.h"
#include "Node.h"
#include "TestClock.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <gtest/gtest.h>

namespace {

QUrl writeScene(const QTemporaryDir& dir, const char* name, const char* text)
{
    QFile file(dir.filePath(QString::fromLatin1(name)));
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return QUrl::fromLocalFile(file.fileName());
}

} // namespace

TEST(Scenes, APersistentNodeOutlivesTheSceneItCameWith)
{
    QTemporaryDir dir;
    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickItem host, persistentHost;
    auto& scenes = engine::Scenes::instance();
    scenes.setup(&qml, &host, &persistentHost);
    scenes.registerScene(0, writeScene(dir, "First.qml", R"(import QtQuick
import Engine
Node {
    objectName: "first"
    Node { objectName: "kept"; persistent: true }
    Node { objectName: "dropped" }
})"));
    scenes.registerScene(
        1, writeScene(dir, "Second.qml", "import QtQuick\nimport Engine\nNode { objectName: \"second\" }"));

    scenes.load(0);
    QPointer<QQuickItem> kept = engine::Node::find(scenes.current(), u"kept");
    QPointer<QQuickItem> dropped = engine::Node::find(scenes.current(), u"dropped");
    ASSERT_TRUE(kept && dropped);

    auto load = scenes.loadInBackground(1);
    for (int i = 0; i < 600 && !load->isDone(); ++i)
        playFrames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(scenes.current()->objectName(), QStringLiteral("second"));
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parentItem(), &persistentHost);
    scenes.unload();
    EXPECT_FALSE(kept);
}
