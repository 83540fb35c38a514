// What the field hears of fingers while another one holds it: Merlin's burst, a hero's swap press,
// the ad dragon, the explanation bubble and the skills tab's hold each read the finger that acts,
// and a lift in the frame of the finger's last move still ends what it held.

#include "TestClock.h"
#include "TouchedFieldFixture.h"

#include "HeroSkills.h"
#include "MiniExplanationPopup.h"
#include "Node.h"
#include "Rig.h"
#include "SkillsPanelScript.h"

#include <QtCore/QPointer>

namespace {

class OwnFingerTest : public TouchedFieldFixture
{
protected:
    void SetUp() override
    {
        TouchedFieldFixture::SetUp();
        // The field's origin in the middle of the screen, as in the game, with a control at its
        // foot and the bubble over everything.
        host = build(R"(Node {
            width: 750; height: 1334
            Node { id: ground; objectName: "Ground"; x: 375; y: 667 }
            GameLoop { field: ground }
            Pressable { objectName: "Control"; x: 40; y: 1150; width: 200; height: 120 }
            ExplanationBubble {}
        })");
        showInWindow(host);
        field = named<QQuickItem>(host, "Ground");
        arthur = fieldArthur();
        arthur->placeAt({-8, -12});
        merlin = Hero::MakeHero("Merlin", 0, 1, {0, 0, -1, -1, -1, -1}, field);
        Unit::playerHeroes.insert(Unit::playerHeroes.begin(), merlin);
        make("Goblin_2")->placeAt({8, -12});
        playFrames(1);
        GameLoop::enemiesVisible = true;
        auto* control = named<QQuickItem>(host, "Control");
        onControl = control->mapToScene({control->width() / 2, control->height() / 2});
    }
    void TearDown() override
    {
        GameLoop::enemiesVisible = false;
        TouchedFieldFixture::TearDown();
    }
    Skill2& gesture(Hero* hero) { return *static_cast<Skill2*>(hero->skill(1)); }
    QPointF onArthur() const
    {
        auto* rig = qobject_cast<engine::Rig*>(arthur->node());
        return rig->mapRectToScene(rig->restBounds()).center();
    }

    static constexpr int thumb = 1;
    static constexpr int other = 2;
    // On the field's right half, away from every figure.
    const QPointF thumbOnField{560, 420};
    QQuickItem* host = nullptr;
    Hero* arthur = nullptr;
    Hero* merlin = nullptr;
    QPointF onControl;
};

// The launcher stays over the thumb while the other hand rests on a control, and goes with the
// thumb's lift, which also brings back the quarter second that the next hold waits.
TEST_F(OwnFingerTest, TheBurstFollowsTheThumbThatHoldsTheField)
{
    Skill2& burst = gesture(merlin);
    fingers().press(thumb, thumbOnField.toPoint());
    playSeconds(0.5);
    ASSERT_TRUE(burst.launcher);
    fingers().stationary(thumb).press(other, onControl.toPoint());
    playFrames(1);
    for (int step = 1; step <= 10; ++step) {
        const QPointF at = thumbOnField + QPointF(4 * step, 0);
        fingers().move(thumb, at.toPoint()).stationary(other);
        playFrames(1);
        ASSERT_TRUE(burst.launcher) << "step " << step;
        EXPECT_NEAR(burst.launcher->mapToScene({0, 0}).x(), at.x(), 1) << "step " << step;
    }
    fingers().stationary(thumb).release(other, onControl.toPoint());
    playFrames(1);
    const QPointF lifted = thumbOnField + QPointF(60, 10);
    fingers().move(thumb, lifted.toPoint());
    fingers().release(thumb, lifted.toPoint());
    playFrames(1);
    EXPECT_FALSE(burst.launcher);
    EXPECT_GT(burst.activationDelay, 0);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

// A long press on Arthur swaps him while the thumb holds the field; one that slides off him and
// lifts in the frame of its last move takes its rays with it and leaves the next press no head start.
TEST_F(OwnFingerTest, ASwapPressFollowsTheFingerOnTheHero)
{
    service.silent = true;
    Skill2& swap = gesture(arthur);
    twoFingersDown(thumb, thumbOnField, other, onArthur());
    playSeconds(0.6);
    ASSERT_TRUE(swap.teleportRays) << "the press is under way";
    const QPointF off = onArthur() + QPointF(0, 200);
    fingers().stationary(thumb).move(other, off.toPoint());
    fingers().stationary(thumb).release(other, off.toPoint());
    playFrames(1);
    EXPECT_FALSE(swap.teleportRays);
    EXPECT_EQ(swap.countdownToSwap, 0);

    fingers().stationary(thumb).press(other, onArthur().toPoint());
    playSeconds(0.9);
    EXPECT_FALSE(swap.swapping) << "a press takes its full second";
    playSeconds(0.4);
    EXPECT_TRUE(swap.swapping);
    fingers().release(thumb, thumbOnField.toPoint()).release(other, onArthur().toPoint());
    playFrames(1);
}

// A press on Arthur that comes in the frame in which an earlier touch under the same id lifted (the
// mouse has one id, and a phone gives the next finger the id of the one just lifted) is a press:
// held, it swaps him.
TEST_F(OwnFingerTest, APressInTheFrameOfTheLastLiftUnderItsIdSwaps)
{
    service.silent = true;
    Skill2& swap = gesture(arthur);
    fingers().press(thumb, thumbOnField.toPoint());
    playFrames(1);
    fingers().release(thumb, thumbOnField.toPoint());
    fingers().press(thumb, onArthur().toPoint());
    playSeconds(1.5);
    EXPECT_TRUE(swap.swapping);
    fingers().release(thumb, onArthur().toPoint());
    playFrames(1);
}

TEST_F(OwnFingerTest, AMouseClickAndAPressOnTheHeroInOneFrameSwap)
{
    service.silent = true;
    Skill2& swap = gesture(arthur);
    mouse(QEvent::MouseButtonPress, thumbOnField);
    playFrames(1);
    mouse(QEvent::MouseButtonRelease, thumbOnField);
    mouse(QEvent::MouseButtonPress, onArthur());
    playSeconds(1.5);
    EXPECT_TRUE(swap.swapping);
    mouse(QEvent::MouseButtonRelease, onArthur());
    playFrames(1);
}

// A control that comes up over a finger held on Arthur (a popup opened meanwhile) takes the finger:
// the press ends and he stays, though the finger never lifts.
TEST_F(OwnFingerTest, AControlThatComesOverTheHeldFingerEndsThePress)
{
    service.silent = true;
    Skill2& swap = gesture(arthur);
    fingers().press(thumb, onArthur().toPoint());
    playSeconds(0.6);
    ASSERT_TRUE(swap.teleportRays) << "the press is under way";
    auto* control = named<QQuickItem>(host, "Control");
    control->setPosition(onArthur() - QPointF(control->width() / 2, control->height() / 2));
    playSeconds(1.5);
    EXPECT_FALSE(swap.swapping);
    EXPECT_FALSE(swap.teleportRays);
    fingers().release(thumb, onArthur().toPoint());
    playFrames(1);
}

// The system takes the fingers back (a gesture of its own, a call, the game sent away) with a
// cancel that may name none of them: the thumb is up, and the launcher goes with it.
TEST_F(OwnFingerTest, ACancelOfTheSystemLiftsTheThumbThatHeldTheField)
{
    Skill2& burst = gesture(merlin);
    fingers().press(thumb, thumbOnField.toPoint());
    playSeconds(0.5);
    ASSERT_TRUE(burst.launcher);
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen);
    QCoreApplication::sendEvent(&window, &cancel);
    playFrames(1);
    EXPECT_FALSE(engine::Input::instance().down(thumb));
    EXPECT_FALSE(burst.launcher);
    EXPECT_GT(burst.activationDelay, 0);
}

// The dragon hears the finger that touches it, not only the first one down.
TEST_F(OwnFingerTest, ATapOnTheDragonWhileTheThumbHoldsTheFieldOpensTheOffer)
{
    Globals::dragonVisible = true;
    QPointer<QQuickItem> dragon = Config::prefabRefs->dragon.obj->instantiate(field);
    playSeconds(1);
    fingers().press(thumb, thumbOnField.toPoint());
    playFrames(1);
    auto* tapArea = named<QQuickItem>(dragon, "DragonTap");
    const QPointF onDragon = tapArea->mapToScene({tapArea->width() / 2, tapArea->height() / 2});
    fingers().stationary(thumb).press(other, onDragon.toPoint());
    playFrames(1);
    EXPECT_TRUE(dragon.isNull());
    EXPECT_FALSE(Globals::dragonVisible);
    fingers().stationary(thumb).release(other, onDragon.toPoint());
    fingers().release(thumb, thumbOnField.toPoint());
    playFrames(1);
}

// Whatever number the touch screen gives a finger, its tap closes the bubble.
TEST_F(OwnFingerTest, AFingersTapClosesTheBubble)
{
    auto* bubble = host->findChild<MiniExplanationPopup*>();
    ASSERT_NE(bubble, nullptr);
    engine::Node::setActive(bubble->node(), true);
    bubble->Show({0, 600}, {300, 160}, true, QStringLiteral("title"), QStringLiteral("text"), 3,
                 Qt::AlignLeft | Qt::AlignTop);
    playFrames(2);
    fingers().press(other, thumbOnField.toPoint());
    playFrames(1);
    fingers().release(other, thumbOnField.toPoint());
    playFrames(1);
    EXPECT_FALSE(engine::Node::activeInHierarchy(bubble->node()));
}

// A held level-up button buys on while its own finger rests, whatever a thumb elsewhere does, and
// stops buying while that finger slides on it, though the thumb rests.
TEST_F(OwnFingerTest, TheSkillsTabsHoldFollowsTheFingerOnItsButton)
{
    Globals::setGold(1e15);
    QQuickItem* tab = build(R"(SkillsPanel { width: 750; height: 900; hero: "Arthur" })");
    tab->setParentItem(host);
    playFrames(2);
    // Drawn once, so that the list lays its rows out.
    window.grabWindow();
    QQuickItem* button = drawnChild(tab, QStringLiteral("LevelUp1"));
    ASSERT_NE(button, nullptr);
    const QPointF onButton = button->mapToScene({button->width() / 2, button->height() / 2});
    const auto levels = [this] { return arthur->skill(0)->level; };
    twoFingersDown(thumb, thumbOnField, other, onButton);
    playSeconds(1);
    int before = levels();
    for (int i = 0; i < 12; ++i) {
        fingers().stationary(other).move(thumb, (thumbOnField + QPointF(i % 2 ? 6 : 0, 0)).toPoint());
        playFrames(1);
    }
    EXPECT_GT(levels(), before) << "the thumb's slides are not the hold's";
    before = levels();
    for (int i = 0; i < 12; ++i) {
        fingers().stationary(thumb).move(other, (onButton + QPointF(i % 2 ? 3 : 0, 0)).toPoint());
        playFrames(1);
    }
    EXPECT_EQ(levels(), before) << "a sliding finger buys nothing";
    fingers().stationary(thumb).release(other, onButton.toPoint());
    fingers().release(thumb, thumbOnField.toPoint());
    playFrames(1);
}

} // namespace
