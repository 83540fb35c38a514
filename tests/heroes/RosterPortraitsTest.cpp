// The roster cards' portraits are drawn off the game thread before the heroes screen opens, at the
// size and in the greys the cards ask for, so that the screen's first frame draws none of them; the
// world map's scenery round the stage likewise before the map opens, and the perk icons of the
// selected hero's tree before the perks tab opens.

#include "SceneFixture.h"

#include "ArtProvider.h"
#include "Display.h"
#include "Globals.h"
#include "HeroesSelectionScript.h"
#include "Localizer.h"
#include "Node.h"
#include "PerksPanel.h"
#include "TempPreferences.h"
#include "WorldMapScript.h"

#include <vector>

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

// Merlin's tree, nothing spent: every icon dimmed, the locked nodes' greyed as well. The tab opens
// with the rows in sight and the next made; the rest come as a drag brings them.
TEST_F(RosterPortraitsTest, ThePerksFindTheirIconsDrawnAheadAndTheLowerRowsComeWithTheDrag)
{
    engine::Localizer::instance().setLabels(
        {{QStringLiteral("perks.level_required"), QStringLiteral("Level %1")}});
    // Cleared however the test ends, so that no later test reads these labels.
    struct ClearLabels
    {
        ~ClearLabels() { engine::Localizer::instance().setLabels({}); }
    } clearLabels;
    // The rows hang on the tree of items, not of objects.
    const auto perk = [](QQuickItem* from, const char* name) {
        std::vector<QQuickItem*> open{from};
        while (!open.empty()) {
            QQuickItem* item = open.back();
            open.pop_back();
            if (item->objectName() == QLatin1String(name)) return item;
            for (QQuickItem* child : item->childItems())
                open.push_back(child);
        }
        return static_cast<QQuickItem*>(nullptr);
    };
    QQuickItem* host = build(R"(
Node {
    width: 750
    height: 700
    active: false
    PerksScreen {}
})");
    engine::Loop::instance().frame();
    engine::ArtProvider::takeDrawnHere();
    PerksPanel::DrawPicturesAhead();
    engine::ArtProvider::waitForDrawnAhead();
    EXPECT_TRUE(engine::ArtProvider::takeDrawnHere().isEmpty()) << "drawn on the game thread";

    engine::Node::setActive(host, true);
    engine::Loop::instance().frame();
    ASSERT_NE(perk(host, "Perk0Left"), nullptr);
    EXPECT_NE(perk(host, "Perk3Right"), nullptr) << "the row under the last one in sight";
    EXPECT_EQ(perk(host, "Perk9Left"), nullptr) << "made out of sight";
    for (const QString& key : engine::ArtProvider::takeDrawnHere())
        EXPECT_FALSE(key.startsWith(QLatin1String("perks/"))) << key.toStdString() << " drawn in the frame";

    QQuickItem* list = nullptr;
    for (auto* item : host->findChildren<QQuickItem*>())
        if (item->inherits("QQuickFlickable")) list = item;
    ASSERT_NE(list, nullptr);
    // A row of a perk 120 high, its margins and the gap under it, nine times over.
    constexpr double rowPitch = 120 + 12 + 8;
    list->setProperty("contentY", 9 * rowPitch);
    EXPECT_NE(perk(host, "Perk9Left"), nullptr) << "the last row, scrolled to";
    EXPECT_TRUE(logged.empty());
}

} // namespace
