// The small components scene objects carry: a slider that writes its value and snaps to a step,
// an icon kept on a marker inside a text, flares stretched to the screen, a one-shot effect played
// again after its pause; the pool that shots and sparks rest in between blows.

#include "BattleFixture.h"
#include "TestClock.h"

#include "Projectile.h"
#include "SceneHelpers.h"
#include "ScenePool.h"
#include "SliderBase.h"

#include <vector>

namespace {

class SceneHelpersTest : public BattleFixture
{};

TEST_F(SceneHelpersTest, ASteppedSliderSnapsDownAndTellsItsListenersTheSnappedValue)
{
    QQuickItem* root = build(R"(
        SliderBase {
            wholeNumbers: true; minimum: 0; maximum: 100; width: 400; height: 60
            Text { id: shown }
            SliderValue { valueLabel: shown; percent: false; step: 5 }
        })");
    auto* slider = qobject_cast<engine::SliderBase*>(root);
    auto* helper = root->findChild<SliderValue*>();
    ASSERT_TRUE(slider && helper);
    std::vector<int> told;
    engine::Lifetime listener;
    helper->onValueChanged.connect(listener, [&](int v) { told.push_back(v); });
    slider->setValue(17);
    EXPECT_EQ(slider->value(), 15);
    EXPECT_EQ(root->findChild<QQuickItem*>()->property("text").toString(), "15");
    EXPECT_EQ(told, (std::vector<int>{15, 15}));
}

TEST_F(SceneHelpersTest, APercentSliderReadsOffAtZeroWithTheIdleHandle)
{
    QQuickItem* root = build(R"(
        SliderBase {
            wholeNumbers: true; minimum: 0; maximum: 100; value: 40; width: 400; height: 60
            Text { id: shown; objectName: "Shown" }
            Item { id: knob; objectName: "Knob"; property string art }
            SliderValue { valueLabel: shown; handle: knob; activeHandleSprite: "on.svg"
                          inactiveHandleSprite: "off.svg" }
        })");
    auto* slider = qobject_cast<engine::SliderBase*>(root);
    auto* label = root->findChild<QQuickItem*>("Shown");
    auto* knob = root->findChild<QQuickItem*>("Knob");
    slider->setValue(0);
    EXPECT_EQ(label->property("text").toString(), "Off");
    EXPECT_EQ(knob->property("art").toString(), "off.svg");
    slider->setValue(1);
    EXPECT_EQ(label->property("text").toString(), "1%");
    EXPECT_EQ(knob->property("art").toString(), "on.svg");
}

TEST_F(SceneHelpersTest, TheIconSitsOnItsMarkerAndHidesWithoutOne)
{
    QQuickItem* text = build(R"(
        Text {
            width: 300; height: 40; text: "Pay 5 * to go on"
            Item { id: icon; objectName: "Icon"; width: 10; height: 10 }
            ObjectCharAttacher { follower: icon }
        })");
    auto* icon = text->findChild<QQuickItem*>("Icon");
    auto* attacher = text->findChild<ObjectCharAttacher*>();
    playFrames(1);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_GT(icon->x(), 0);
    const qreal onStar = icon->x();
    text->setProperty("text", "Pay 5 to go on");
    playFrames(1);
    EXPECT_FALSE(icon->isVisible());
    // A longer marker keeps its last character; an empty one changes nothing.
    attacher->setCharTarget("ab#");
    attacher->setCharTarget("");
    EXPECT_EQ(attacher->charTarget(), "#");
    text->setProperty("text", "Pay #5 to go on");
    playFrames(1);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_LT(icon->x(), onStar);
}

TEST_F(SceneHelpersTest, FlaresSpanTheirStandardWidthOnATallScreenAndStretchOnAWideOne)
{
    FlaresScaler flares;
    EXPECT_DOUBLE_EQ(flares.widthFactor(900, 1600), 100);
    EXPECT_DOUBLE_EQ(flares.widthFactor(1200, 1600), 100 * 0.75 / 0.5625);
}

TEST_F(SceneHelpersTest, AnEndedShotRestsAndFliesAgainAsItsTemplateMadeIt)
{
    Enemy* enemy = make("Celt_2");
    enemy->dodge = 0;
    Projectile* shot = Projectile::launch("EnemyArrow", field, {0, 0}, enemy);
    ASSERT_TRUE(shot);
    // What its launcher set stays with that flight.
    shot->attackType = Projectile::AttackType::crit;
    shot->damage = 5;
    shot->dmgType = "Ranged.Physical";
    QQuickItem* arrow = shot->node();
    const double before = enemy->Health();
    playSeconds(0.5);
    EXPECT_LT(enemy->Health(), before);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(ScenePool::resting(field), 1u);

    Projectile* again = Projectile::launch("EnemyArrow", field, {0, 0}, enemy);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->node(), arrow);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(again->attackType, Projectile::AttackType::normal);
    EXPECT_EQ(again->damage, 0);
    EXPECT_FALSE(again->source());
    again->dmgType = "Ranged.Physical";
    // The arrow lands again, and the spark of each landing goes to rest after its time.
    playSeconds(1);
    EXPECT_EQ(ScenePool::resting(field), 2u);
}

} // namespace
