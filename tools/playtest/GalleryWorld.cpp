// The gallery's pictures of the long road: the world map and its buildings' popups, the eclipse
// from its tab to its claim, and the report of the time away.

#include "GalleryEntries.h"

#include "Durations.h"
#include "EclipseManager.h"
#include "EclipseScreen.h"
#include "GalleryStage.h"
#include "Globals.h"
#include "NumberFormat.h"
#include "PopupScript.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "Session.h"
#include "WelcomeBackScreen.h"

#include <QtCore/QString>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtQuick/QQuickItem>

#include <cctype>
#include <string>

namespace {

// A figure of a made-up record as the game writes it, in the language's decimal mark; a label key
// stays as it is.
QString shown(const char* figure)
{
    const bool number = std::isdigit(static_cast<unsigned char>(figure[0]));
    return QString::fromStdString(number ? rules::withDecimalMark(figure) : std::string(figure));
}

// The world map as a new player sees it, back on the first land of a road that reached far, a
// building collected, and the map's two popups filled as for a player further on.
void addWorldMap(Gallery& gallery)
{
    const Gallery::SetUp openMap = tapsInFight({"WorldMapButton"}, 1.0);
    gallery.add("world-map", openMap);
    // The stage's point and its land's sign stand clear of the bars, the next land's unlock above
    // them.
    gallery.add("world-map-climb", "climb", openMap);
    // The gold mine built and collected: its flash and its gold on the way to the counter.
    gallery.add("building-collect", "mid", [openMap](GalleryStage& s) {
        openMap(s);
        // The map opens on the stage's area; a short screen shows the one below only once dragged.
        s.dragToAndTap("UnlockArea2", "0.5,0.7 0.5,0.6");
        s.dragToAndTap("Building1", "0.5,0.7 0.5,0.6");
        s.run("tap ConfirmUpgrade");
        s.play(400.0);
        s.run("tap Building1");
        s.play(0.15);
    });
    gallery.add("building-upgrade", [](GalleryStage& s) {
        // Over the fight, where the map opens it, not over the loading scene.
        playIntoFight(s);
        QVariantList figures{
            QVariantMap{{"title", "map.figure.rate"}, {"now", shown("70.8M")}, {"next", shown("83.5M")}},
            QVariantMap{{"title", "map.figure.storage"}, {"now", "566M"}, {"next", "668M"}},
        };
        const QString upgradeTime = QString::fromStdString(rules::Util::valToTimeWholeNumbers(89));
        s.open("BuildingUpgradePopup", {{"record", QVariantMap{{"id", 1},
                                                               {"name", "map.building.1"},
                                                               {"about", "map.building.1.about"},
                                                               {"art", "map/building-1-1.svg"},
                                                               {"level", 2},
                                                               {"maxLevel", 300},
                                                               {"figures", figures},
                                                               {"panel", "upgrade"},
                                                               {"time", upgradeTime},
                                                               {"price", "595M"},
                                                               {"currencyIcon", "icons/coin.svg"},
                                                               // A new game's 120 gold is short of it.
                                                               {"affordable", false},
                                                               {"busy", false}}}});
    });
    gallery.add("building-stack", [](GalleryStage& s) {
        playIntoFight(s);
        QVariantList rows;
        const char* values[] = {"480M",       "1.60B",      "map.locked", "00:42:10",
                                "map.locked", "map.locked", "map.locked", "map.locked"};
        for (int id = 1; id <= 8; ++id)
            rows.append(QVariantMap{{"id", id},
                                    {"title", id == 4 ? QStringLiteral("map.next_relic")
                                                      : QStringLiteral("map.building.%1").arg(id)},
                                    {"value", shown(values[id - 1])},
                                    {"art", QStringLiteral("map/building-%1-1.svg").arg(id)},
                                    {"grey", id > 4 || id == 3},
                                    {"ready", id <= 2}});
        s.open("ResourceStackPopup", {{"record", QVariantMap{{"rows", rows}}}});
    });
}

// A night away and the start after it, which shows the report of the time away.
void comeBackAfterNight(GalleryStage& s)
{
    s.play(2.0);
    s.run("relaunch 28800");
    s.play(1.0);
}

// The report of time away on the screen, laid out afresh from the report as it stands.
void refillReport(GalleryStage& s)
{
    const Screen screen(s.session().window(), s.session().host());
    for (QQuickItem* popup : screen.allShownNamed("WelcomeBackScreen"))
        if (auto* report = popup->property("script").value<WelcomeBackScreen*>()) report->Init();
}

// The report of a night away with crystals and chests of three rarities each, in `lootSlots` slots.
Gallery::SetUp threeRaritiesIn(int lootSlots)
{
    return [lootSlots](GalleryStage& s) {
        comeBackAfterNight(s);
        OfflineBonusesData& report = Globals::offlineBonuses;
        report.loot = {crystalOf(1, 3), crystalOf(3, 2), crystalOf(5, 1)};
        report.chests = {chestOf(0), chestOf(4), chestOf(2)};
        Slots slots = Globals::slots();
        slots.Loot = lootSlots;
        Globals::setSlots(slots);
        refillReport(s);
        s.play(0.3);
    };
}

// The report of time away that a player past the first eclipse sees at every start.
void addTimeAway(Gallery& gallery)
{
    gallery.add("welcome-back", "back", comeBackAfterNight);
    // Crystals of three rarities, each in its tint, and chests of three, whose one cell is the
    // rarest's, in loot slots enough for them; with one slot more, three rows of loot, the third
    // scrolling into sight above the charges.
    gallery.add("welcome-back-rarities", "back", threeRaritiesIn(4));
    gallery.add("welcome-back-rows", "back", threeRaritiesIn(5));
    // A party of three: the locked loot slot and the heroes' locked charges say what opens them.
    gallery.add("welcome-back-locked", "rating", comeBackAfterNight);
    // A loot slot bought from the report: the purchase alone over the dark game.
    gallery.add("welcome-back-slot-purchase", "rating", [](GalleryStage& s) {
        comeBackAfterNight(s);
        s.run("tap LootCell1");
        s.play(0.6);
    });
}

// An eclipse run begun from the profile's eclipse tab, for free.
void startEclipse(GalleryStage& s)
{
    playIntoFight(s);
    tapEach(s, {"ProfileButton", "EnterEclipse", "EclipseStartFree"});
}

// The eclipse: its tab, the level-up popup, the run, its end and its claim.
void addEclipse(Gallery& gallery)
{
    gallery.add("eclipse-screen", "mid", tapsInFight({"ProfileButton"}, 1.0));
    // With a crystal among what a run may bring, in the tint of its rarity.
    gallery.add("eclipse-screen-crystals", "mid", [](GalleryStage& s) {
        tapsInFight({"ProfileButton"}, 1.0)(s);
        if (EclipseScreen* screen = EclipseScreen::instance())
            screen->Init(
                {{"Mana", {6720, 61600}}, {"Dust", {60, 550}}, {"Crystals", {1, 3}}, {"Perks", {1, 1}}});
        s.play(0.3);
    });
    gallery.add("eclipse-levelup", "mid", tapsInFight({"ProfileButton", "EnterEclipse"}, 0.5));
    gallery.add("eclipse-run", "mid", [](GalleryStage& s) {
        startEclipse(s);
        s.play(8.0);
    });
    // The camera going soft as the eclipse comes over the field.
    gallery.add("eclipse-blur", "mid", [](GalleryStage& s) {
        playIntoFight(s);
        tapEach(s, {"ProfileButton", "EnterEclipse"});
        s.play(1.0);
        s.run("tap EclipseStartFree");
        s.play(0.7);
    });
    gallery.add("eclipse-end", "mid", [](GalleryStage& s) {
        startEclipse(s);
        s.play(5.0);
        s.run("tap EndEclipse");
        s.play(0.3);
    });
    gallery.add("eclipse-claim", "mid", [](GalleryStage& s) {
        startEclipse(s);
        s.play(5.0);
        tapEach(s, {"EndEclipse", "EndEclipseYes"});
        s.play(3.0);
    });
    // A chest of each rarity among the rewards, each row naming its rarity.
    gallery.add("eclipse-claim-chests", "mid", [](GalleryStage& s) {
        startEclipse(s);
        s.play(5.0);
        tapEach(s, {"EndEclipse", "EndEclipseYes"});
        s.play(3.0);
        if (EclipseManager* manager = EclipseManager::Instance) {
            manager->rewards.rewards.clear();
            for (std::size_t rarity = 0; rarity < galleryRarities.size(); ++rarity)
                manager->rewards.rewards.push_back(chestOf(rarity));
            if (PopupScript* popups = PopupScript::instance()) popups->ShowClaimEclipsePopup();
        }
        s.play(0.5);
    });
}

} // namespace

void addWorldEntries(Gallery& gallery)
{
    addWorldMap(gallery);
    addTimeAway(gallery);
    addEclipse(gallery);
}
