// The roster cards' portraits are drawn off the game thread before the heroes screen opens, at the
// size and in the greys the cards ask for, so that the screen's first frame draws none of them; the
// world map's scenery round the stage likewise before the map opens.

#include "SceneFixture.h"

#include "ArtProvider.h"
#include "Display.h"
#include "Globals.h"
#include "HeroesSelectionScript.h"
#include "TempPreferences.h"
#include "WorldMapScript.h"

namespace {

class RosterPortraitsTest : public SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // A phone's scale, whose sizes are rounded up as the pictures round them.
        engine::Display::instance().update(0.72, {}, 1334.0 / 750.0);
        // Arthur is saved but not yet on the field, as in the opening battle, whose slot stays empty.
        Globals::heroes = {{{"Type", "Merlin"}, {"Phase", 2}, {"StarLvl", 3}},
                           {{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 1}}};
        HeroesSelectionScript::heroSelectionSlots = {0, -1, -1, -1, -1, -1};
    }
    void TearDown() override
    {
        Globals::heroes.clear();
        HeroesSelectionScript::ResetOnRestart();
        engine::Display::instance().update(display.pixelScale, display.safeArea, display.aspect);
        SceneFixture::TearDown();
    }

    struct
    {
        double pixelScale = engine::Display::instance().pixelScale();
        QMarginsF safeArea = engine::Display::instance().safeArea();
        double aspect = engine::Display::instance().aspect();
    } display;
};

TEST_F(RosterPortraitsTest, TheCardsFindTheirPortraitsDrawnAhead)
{
    const auto slots = HeroesSelectionScript::heroSelectionSlots;
    engine::ArtProvider::takeDrawnHere();
    HeroesSelectionScript::DrawPortraitsAhead();
    EXPECT_EQ(HeroesSelectionScript::heroSelectionSlots, slots) << "the field's heroes follow the slots";
    engine::ArtProvider::waitForDrawnAhead();
    EXPECT_TRUE(engine::ArtProvider::takeDrawnHere().isEmpty()) << "drawn on the game thread";

    // Merlin's card at his second tier, and the next slot's, empty, showing Arthur greyed.
    QQuickItem* row = build(R"(
Row {
    HeroCard { info: ({ art: "portraits/merlin-1.svg", stars: 3 }) }
    HeroCard { info: ({ empty: true, art: "portraits/arthur-0.svg" }) }
})");
    engine::Loop::instance().frame();
    // Qt's image item, read through its properties: its status 1 is a picture ready.
    constexpr int ready = 1;
    int portraits = 0;
    for (auto* item : row->findChildren<QQuickItem*>()) {
        const QString source = item->property("source").toString();
        if (!item->inherits("QQuickImage") || !source.contains(QLatin1String("portraits/"))) continue;
        EXPECT_EQ(item->property("status").toInt(), ready) << source.toStdString();
        ++portraits;
    }
    EXPECT_EQ(portraits, 2);
    const QStringList drawn = engine::ArtProvider::takeDrawnHere();
    for (const QString& key : drawn)
        EXPECT_FALSE(key.contains(QLatin1String("portraits/"))) << key.toStdString() << " drawn in the frame";
    EXPECT_TRUE(logged.empty());
}

// On stage 950 the map opens on area 10, locked and greyed until it is unlocked, with area 9 below.
TEST_F(RosterPortraitsTest, TheMapFindsTheSceneryOfTheStageDrawnAhead)
{
    TempPreferences saved;
    const int stageBefore = Globals::stage();
    Globals::setMaxStage(950);
    Globals::setStage(950);
    engine::ArtProvider::takeDrawnHere();
    WorldMapScript::DrawSceneryAhead();
    engine::ArtProvider::waitForDrawnAhead();
    EXPECT_TRUE(engine::ArtProvider::takeDrawnHere().isEmpty()) << "drawn on the game thread";

    QQuickItem* areas = build(R"(
Column {
    MapArea { record: ({ n: 10, art: "map/World_Map_10b_Unlocked.svg", locked: true, unlockable: false,
                       name: "map.area.10", points: [] }) }
    MapArea { record: ({ n: 9, art: "map/World_Map_09b_Unlocked.svg", locked: true, unlockable: false,
                       name: "map.area.9", points: [] }) }
})");
    engine::Loop::instance().frame();
    int scenery = 0;
    for (auto* item : areas->findChildren<QQuickItem*>())
        if (item->inherits("QQuickImage") &&
            item->property("source").toString().contains(QLatin1String("World_Map")))
            ++scenery;
    EXPECT_EQ(scenery, 2);
    for (const QString& key : engine::ArtProvider::takeDrawnHere())
        EXPECT_FALSE(key.contains(QLatin1String("World_Map"))) << key.toStdString() << " drawn in the frame";
    EXPECT_TRUE(logged.empty());
    Globals::setStage(stageBefore);
}

} // namespace
