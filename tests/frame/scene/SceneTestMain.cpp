// Tests of the frame's behaviours and templates: a real Qt application with the game's QML
// modules, on a simulated clock, with no display.
#include "ArtProvider.h"
#include "Clocks.h"
#include "DataFolder.h"
#include "Log.h"
#include "Loop.h"
#include "TestClock.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(BrindlemarkPlugin)

engine::ManualClocks& testClock()
{
    static engine::ManualClocks clocks;
    return clocks;
}

int main(int argc, char** argv)
{
    engine::Clocks::install(&testClock());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Whatever the game keeps on disk goes to a folder of this run, never the player's own.
    QTemporaryDir data;
    platform::useDataFolder(data.path().toStdString());
    // QML warnings land in the game's log, where the fixtures see them.
    engine::Log::captureQtMessages();
    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml.addImageProvider(QStringLiteral("art"), new engine::ArtProvider(QStringLiteral(":/art")));
    engine::Loop::instance().setQmlEngine(&qml);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    engine::Loop::instance().setQmlEngine(nullptr);
    return result;
}
