/*
 * Builds a 750 by 1334 scene holding one resource panel and checks what it shows for a stage, a
 * wave, an eclipse stage and a balance. The fixture parses the stages before it builds the QML,
 * then runs one frame before a test looks. Tests set global state or call the panel's methods and
 * read the result back from items found by object name. The gem text is checked without a scene,
 * since that function is static.
 */
#include "../TempPreferences.h"
#include "EclipseManager.h"
#include "GameLoop.h"
#include "Globals.h"
#include "Loop.h"
#include "Node.h"
#include "ResourcePanelScript.h"
#include "ResourceSpawnSprite.h"
#include "SceneFixture.h"
#include "Stage.h"

#include <gtest/gtest.h>

namespace {

class ResourcePanelTest : public SceneFixture
{
protected:
    TempPreferences store;
    QQuickItem* root = nullptr;
    ResourcePanelScript* panel = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        Stage::parse();
        root = build("Item { width: 750; height: 1334; ResourcePanel { objectName: \"Panel\" } }");
        panel = root->findChild<ResourcePanelScript*>();
        engine::Loop::instance().frame();
    }

    void TearDown() override
    {
        // Eclipse mode and the wave are global, so a value left here would reach the next test.
        GameLoop::isEclipse = false;
        Globals::wave = 1;
        SceneFixture::TearDown();
    }

    bool shown(const char* name) { return named(root, name)->isVisible(); }
    QString text(const char* name) { return named(root, name)->property("text").toString(); }
};

} // namespace

TEST_F(ResourcePanelTest, TheRightOfTheStageShowsTheNextStageOrItsBoss)
{
    struct Case
    {
        int stage;
        const char* visible;
        const char* next;
    };
    // Stage 111 shows the number after it, 110 the boss marker and 100 the great boss's icon; the
    // inner loop also checks that the other two are hidden.
    for (const Case& c :
         {Case{111, "NextStage", "112"}, Case{110, "BossMarker", ""}, Case{100, "BossIcon", ""}}) {
        panel->OnUpdateStage(c.stage);
        EXPECT_EQ(text("StageNumber"), QString::number(c.stage));
        for (const char* marker : {"NextStage", "BossMarker", "BossIcon"})
            EXPECT_EQ(shown(marker), std::string(marker) == c.visible) << c.stage << " " << marker;
        if (*c.next) {
            EXPECT_EQ(text("NextStage"), c.next);
        }
    }
    // The great boss's own picture, found by the end of its sprite's name.
    const auto bossType = QString::fromStdString(Stage::at(100).bossType);
    EXPECT_TRUE(named(root, "BossIcon")
                    ->property("art")
                    .toString()
                    .contains(bossType == "Mordred" ? "mordred" : "crown"));
}

TEST_F(ResourcePanelTest, WaveMarkersAreDoneCurrentAndToCome)
{
    Globals::wave = 3;
    panel->updateWaveIcons();
    const auto markers = named(root, "WaveMarkers")->childItems();
    QStringList arts;
    // Children without an art property are no markers and are passed over. Wave 3 then gives two
    // done, one current and two to come.
    for (auto* marker : markers)
        if (marker->property("art").isValid()) arts << marker->property("art").toString();
    EXPECT_EQ(arts, (QStringList{"hud/wave_done.svg", "hud/wave_done.svg", "hud/wave_current.svg",
                                 "hud/wave_next.svg", "hud/wave_next.svg"}));
}

TEST_F(ResourcePanelTest, TheLastEclipseStageHasNothingAfterIt)
{
    GameLoop::isEclipse = true;
    // Stage 50 is the last, so a dash stands where stage 7 shows 8.
    EclipseManager::setStage(50);
    panel->updateWaveIcons();
    EXPECT_EQ(text("NextStage"), "-");
    EclipseManager::setStage(7);
    panel->updateWaveIcons();
    EXPECT_EQ(text("NextStage"), "8");
    EXPECT_EQ(text("StageNumber"), "7");
}

TEST(ResourcePanelGems, AreGroupedBeforeTheirLastThreeDigits)
{
    EXPECT_EQ(ResourcePanelScript::gemText(999), "999");
    EXPECT_EQ(ResourcePanelScript::gemText(1000), "1 000");
    EXPECT_EQ(ResourcePanelScript::gemText(12345), "12 345");
    // One space goes in, before the last three digits, so the millions are not split off.
    EXPECT_EQ(ResourcePanelScript::gemText(1234567), "1234 567");
}

// A gain shows in the balance at once, but its counter pulses only as its loot lands there.
TEST_F(ResourcePanelTest, ACounterPulsesAsItsLootLandsOnIt)
{
    auto pulsing = [&](const char* counter) { return named(root, counter)->property("pulsing").toBool(); };
    Globals::setGold(Globals::gold() + 100);
    engine::Loop::instance().frame();
    EXPECT_FALSE(pulsing("GoldCounter")) << "the coins are still on their way";
    // The signal is emitted by hand in place of a landing sprite, with the loot's name and the
    // item it lands on.
    ResourceSpawnSprite::arrived.emit("Gold", named(root, "GoldIcon"));
    EXPECT_TRUE(pulsing("GoldCounter"));
    EXPECT_FALSE(pulsing("ManaCounter"));
    ResourceSpawnSprite::arrived.emit("Chest", named(root, "RewardsTab"));
    EXPECT_FALSE(pulsing("ManaCounter"));
}
