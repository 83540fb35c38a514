// Every template of the game and every widget builds: a reference that a template forgets, a
// missing type or a broken binding fails here, by name.

#include "ArtProvider.h"
#include "Clocks.h"
#include "DataFolder.h"
#include "Loop.h"

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuick/QQuickItem>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(BrindlemarkPlugin)

namespace {

QStringList& warnings()
{
    static QStringList heard;
    return heard;
}

void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg) warnings() << text;
}

QStringList templatesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

} // namespace

TEST(Templates, EveryTemplateBuilds)
{
    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml.addImageProvider(QStringLiteral("art"), new engine::ArtProvider(QStringLiteral(":/art")));
    engine::Loop::instance().setQmlEngine(&qml);
    const QStringList files = templatesUnder(QStringLiteral(":/qt/qml/Brindlemark")) +
                              templatesUnder(QStringLiteral(":/qt/qml/Engine"));
    ASSERT_GT(files.size(), 20);
    for (const QString& file : files) {
        warnings().clear();
        const auto previous = qInstallMessageHandler(collect);
        QQmlComponent component(&qml, QUrl(QStringLiteral("qrc") + file));
        // Nothing built here comes to life: the hooks would need the whole game around them.
        engine::Loop::instance().holdCreations(true);
        QObject* object = component.create();
        engine::Loop::instance().holdCreations(false);
        EXPECT_NE(object, nullptr) << file.toStdString() << ": " << component.errorString().toStdString();
        engine::Loop::instance().destroyNow(object);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(warnings().isEmpty())
            << file.toStdString() << ": " << warnings().join(u'\n').toStdString();
    }
    engine::Loop::instance().setQmlEngine(nullptr);
}

int main(int argc, char** argv)
{
    static engine::ManualClocks clocks;
    engine::Clocks::install(&clocks);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Whatever the game keeps on disk goes to a folder of this run, never the player's own.
    QTemporaryDir data;
    platform::useDataFolder(data.path().toStdString());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
