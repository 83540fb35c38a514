// Every template of the game and every widget builds: a reference that a template forgets, a
// missing type or a broken binding fails here, by name.

#include "ArtProvider.h"
#include "Clocks.h"
#include "DataFolder.h"
#include "Globals.h"
#include "Loop.h"

#include <QtCore/QDirIterator>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuick/QQuickItem>
#include <gtest/gtest.h>

#include <memory>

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

// What the game tints in code and what the screens draw give a rarity one colour: a crystal in a
// chest, on the field and in the inventory looks the same.
TEST(Templates, ThemeRaritiesAreTheGameTints)
{
    QQmlEngine qml;
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&qml);
    component.setData("import QtQuick\nimport Engine\n"
                      "QtObject { property var colours: Theme.rarity; property var tints: Theme.rarityTint }",
                      QUrl());
    std::unique_ptr<QObject> theme(component.create());
    ASSERT_TRUE(theme) << component.errorString().toStdString();
    const QVariantList colours = theme->property("colours").toList();
    const QVariantList tints = theme->property("tints").toList();
    const char* words[] = {"common", "uncommon", "rare", "supreme", "epic", "legendary"};
    ASSERT_EQ(colours.size(), 6);
    ASSERT_EQ(tints.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const auto c = Globals::Colors::RuneColors::GetRuneColor(words[i]);
        const QColor game = QColor::fromRgbF(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(tints[i].value<QColor>().name(QColor::HexArgb), game.name(QColor::HexArgb)) << words[i];
        // Common's colour marks frames and words; as a tint it would grey a crystal out.
        if (i > 0) {
            EXPECT_EQ(colours[i].value<QColor>().name(QColor::HexArgb), game.name(QColor::HexArgb))
                << words[i];
        }
    }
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
