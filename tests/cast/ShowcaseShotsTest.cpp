// The hero preview throws what the battle throws, at no one: a fire ball of Balrog's flies off ahead
// of him and hurts nothing, and a swipe across the showcase wipes it.

#include "BattleFixture.h"
#include "TestClock.h"

#include "ShowcasePose.h"

#include <QtCore/QPointer>

namespace {

class ShowcaseShotsTest : public BattleFixture
{};

TEST_F(ShowcaseShotsTest, ThePreviewsShotFliesOffAheadAndASwipeWipesIt)
{
    build(R"(ShowcaseModel {
        width: 300; height: 400
        art: "cast/balrog-0.svg"; controller: "hero/balrog"; kind: "Balrog"
    })");
    Enemy* bystander = make("Golem_2");
    const double health = bystander->Health();
    // His first blow comes after he has stood a moment.
    for (int i = 0; i < 60 && !ShowcasePose::heroAdditionalSpawn; ++i)
        playSeconds(0.1);
    QPointer<QQuickItem> shot = ShowcasePose::heroAdditionalSpawn;
    ASSERT_TRUE(shot) << "the first swing threw nothing";
    const double from = shot->x();
    playSeconds(0.05);
    ASSERT_TRUE(shot);
    EXPECT_GT(shot->x(), from) << "the unmirrored figure throws to the right";
    ShowcasePose::clearAdditionalSpawn();
    playSeconds(0.05);
    EXPECT_FALSE(shot);
    playSeconds(2);
    EXPECT_EQ(bystander->Health(), health);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
