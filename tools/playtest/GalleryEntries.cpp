// The gallery's entries. A feature adds its screens here, one line each:
//
//     gallery.add("options", [](GalleryStage& s) { s.open("OptionsScreen"); });

#include "Gallery.h"
#include "GalleryStage.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>

namespace {

// The cast's rigs side by side, each drawn whole with its name under it.
QByteArray castSheet()
{
    QStringList names;
    for (const QString& file :
         QDir(QStringLiteral(":/art/cast")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        names << QStringLiteral("\"%1\"").arg(file.chopped(4));
    return QStringLiteral(R"(
import QtQuick
import Engine

Rectangle {
    color: Theme.night
    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: Theme.gap
        Repeater {
            model: [%1]
            Column {
                required property string modelData
                spacing: 4
                Picture { art: "cast/" + modelData + ".svg"; width: 170; height: 220 }
                Label {
                    content: modelData
                    literal: true
                    outlined: true
                    width: 170
                    height: 32
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
)")
        .arg(names.join(QStringLiteral(", ")))
        .toUtf8();
}

} // namespace

void addGalleryEntries(Gallery& gallery)
{
    // The first scene, as a new start shows it.
    gallery.add("loading", [](GalleryStage& s) { s.play(1.0); });
    gallery.addArt("cast", [](GalleryStage& s) { s.build(castSheet()); });
}
