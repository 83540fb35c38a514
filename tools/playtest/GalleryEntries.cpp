// The gallery's entries. A feature adds its screens here, one line each:
//
//     gallery.add("options", [](GalleryStage& s) { s.open("OptionsScreen"); });

#include "Gallery.h"
#include "GalleryStage.h"
#include "Main.h"
#include "PopupScript.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <string>

namespace {

// Sixteen figures to a sheet, four by four, each drawn whole with its name under it.
constexpr int figuresPerSheet = 16;

QStringList castNames()
{
    QStringList names;
    for (const QString& file :
         QDir(QStringLiteral(":/art/cast")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

QByteArray castSheet(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("\"%1\"").arg(name);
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
                Picture { art: "cast/" + modelData + ".svg"; width: 170; height: 250 }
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
        .arg(quoted.join(QStringLiteral(", ")))
        .toUtf8();
}

// The contact sheets of the whole cast: cast-1.png, cast-2.png and so on.
void addCastSheets(Gallery& gallery)
{
    const QStringList names = castNames();
    for (qsizetype first = 0; first < names.size(); first += figuresPerSheet) {
        const QStringList sheet = names.mid(first, figuresPerSheet);
        const std::string name = "cast-" + std::to_string(first / figuresPerSheet + 1);
        gallery.addArt(name, [sheet](GalleryStage& s) { s.build(castSheet(sheet)); });
    }
}

} // namespace

void addGalleryEntries(Gallery& gallery)
{
    // The first scene, as a new start shows it.
    gallery.add("loading", [](GalleryStage& s) { s.play(1.0); });
    gallery.add("widgets", [](GalleryStage& s) { s.open("WidgetSheet"); });
    gallery.add("options", [](GalleryStage& s) { s.open("OptionsPanel"); });
    gallery.add("languages", [](GalleryStage& s) {
        s.open("OptionsPanel");
        s.run("tap LanguageButton");
    });
    // The game scene with its bars, each panel of the navigation bar, the popups and a toast.
    gallery.add("game", [](GalleryStage& s) { s.play(12.0); });
    for (const char* tab : {"Heroes", "Buffs", "Shop", "Rewards"}) {
        const std::string name = tab;
        gallery.add("panel-" + name, [name](GalleryStage& s) {
            s.play(12.0);
            s.run("tap " + name + "Tab");
            s.play(0.3);
        });
    }
    gallery.add("exit-popup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("back");
        s.play(0.3);
    });
    gallery.add("toast", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap SocialTab");
        s.play(0.5);
    });
    gallery.add("info-large", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->showInfoLarge("nav.social.title", "nav.social.text");
        s.play(0.3);
    });
    gallery.add("explanation-bubble", [](GalleryStage& s) {
        s.play(12.0);
        PopupScript::instance()->ShowMiniExplanationPopup({-180, 300}, {360, 170}, true,
                                                          "nav.buffs_locked.title", "nav.buffs_locked.text");
        s.play(0.3);
    });
    // The heroes screen: an empty slot's offer, the rank-up view and its payment.
    gallery.add("heroes-offer", [](GalleryStage& s) {
        s.play(12.0);
        // Gold of the client's alone, enough for the picture of an affordable offer.
        Main::setGold(7000);
        s.run("tap HeroesTab");
        s.play(0.2);
        s.run("tap HeroSlot2");
        s.play(0.3);
    });
    gallery.add("heroes-rankup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.run("tap HeroSlot1");
        s.run("tap OpenRankUp");
        s.play(0.3);
    });
    gallery.add("heroes-payment", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.run("tap OpenRankUp");
        s.run("tap RankUpHero");
        s.play(1.0);
    });
    gallery.add("heroes-perks", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap HeroesTab");
        s.run("tap PerksTab");
        s.run("tap Perk0Left");
        s.play(0.5);
    });
    gallery.add("name-popup", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap Settings");
        s.run("tap ChangeName");
        s.play(0.3);
    });
    // Journeys: a party picked for the first journey, and what a quick journey brought back.
    gallery.add("journey-picked", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        s.run("tap JourneyAction");
        s.play(0.3);
    });
    gallery.add("journey-done", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap BuffsTab");
        s.run("tap JourneyAction");
        s.run("tap JourneyAction");
        s.play(1.0);
    });
    // The world map as a new player sees it, and its two popups filled as for a player further on.
    gallery.add("world-map", [](GalleryStage& s) {
        s.play(12.0);
        s.run("tap WorldMapButton");
        s.play(1.0);
    });
    gallery.add("building-upgrade", [](GalleryStage& s) {
        QVariantList figures{
            QVariantMap{{"title", "map.figure.rate"}, {"now", "70.8M"}, {"next", "83.5M"}},
            QVariantMap{{"title", "map.figure.storage"}, {"now", "566M"}, {"next", "668M"}},
        };
        s.open("BuildingUpgradePopup", {{"record", QVariantMap{{"id", 1},
                                                               {"name", "map.building.1"},
                                                               {"about", "map.building.1.about"},
                                                               {"art", "map/building-1-1.svg"},
                                                               {"level", 2},
                                                               {"maxLevel", 300},
                                                               {"figures", figures},
                                                               {"panel", "upgrade"},
                                                               {"time", "1m 29s"},
                                                               {"price", "595M"},
                                                               {"currencyIcon", "icons/coin.svg"},
                                                               {"affordable", true},
                                                               {"busy", false}}}});
    });
    gallery.add("building-stack", [](GalleryStage& s) {
        QVariantList rows;
        const char* values[] = {"3.20K",      "480",        "map.locked", "00:42:10",
                                "map.locked", "map.locked", "map.locked", "map.locked"};
        for (int id = 1; id <= 8; ++id)
            rows.append(QVariantMap{{"id", id},
                                    {"title", id == 4 ? QStringLiteral("map.next_relic")
                                                      : QStringLiteral("map.building.%1").arg(id)},
                                    {"value", values[id - 1]},
                                    {"art", QStringLiteral("map/building-%1-1.svg").arg(id)},
                                    {"grey", id > 4 || id == 3},
                                    {"ready", id <= 2}});
        s.open("ResourceStackPopup", {{"record", QVariantMap{{"rows", rows}}}});
    });
    gallery.add("no-connection", [](GalleryStage& s) { s.open("NoConnectionPopup", {{"active", true}}); });
    addCastSheets(gallery);
}
