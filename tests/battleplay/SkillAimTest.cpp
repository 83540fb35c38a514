// A skill button under real presses, of the mouse and of fingers, in a window that the game's
// input watches: a tap casts without any aim, a drag aims wherever it leaves the button, only the
// finger that pressed the button aims, and a release casts at every step but the opening's lesson.

#include "TestClock.h"
#include "TouchedFieldFixture.h"

#include "ActiveSkillsHandler.h"
#include "GameLoop.h"
#include "HeroSkills.h"
#include "Pressable.h"
#include "TutorialManager.h"

#include <algorithm>

namespace {

class SkillAimTest : public TouchedFieldFixture
{
protected:
    void SetUp() override
    {
        TouchedFieldFixture::SetUp();
        arthur = fieldArthur();
        arthur->placeAt({5, -30});
        host = build(R"(Node {
            width: 750; height: 1334
            ActiveSkillsHandler { id: casting; objectName: "Casting"
                selectionCircle: "ActiveSkillCircle"; selectionLine: "ActiveSkillLine" }
            ActiveSkillsPanel { handler: casting; y: 1150 }
        })");
        showInWindow(host);
        field->setParentItem(host);
        field->setZ(-1);
        handler = named<ActiveSkillsHandler>(host, "Casting");
        handler->field = field;
        QObject::connect(handler, &ActiveSkillsHandler::aimingChanged, [this] {
            if (handler->aiming()) ++aims;
        });
        arthur->activeSkill()->updateActiveSkillButton();
        playFrames(1);
        auto* button = qobject_cast<engine::Pressable*>(drawnChild(host, QStringLiteral("ActiveSkill2")));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->interactable());
        buttonCentre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        buttonTop = button->mapToScene(QPointF(button->width() / 2, 2));
        charges = arthur->activeSkill()->castsRemaining;
    }

    bool paused() const { return GameLoop::GameStateProperty() == GameLoop::GameState::pause; }
    bool spent() const { return arthur->activeSkill()->castsRemaining == charges - 1; }
    bool aimedAt(const Enemy* enemy) const
    {
        return std::ranges::any_of(arthur->skillTargets, [enemy](const auto& u) { return u == enemy; });
    }

    QQuickItem* host = nullptr;
    ActiveSkillsHandler* handler = nullptr;
    Hero* arthur = nullptr;
    QPointF buttonCentre;
    QPointF buttonTop;
    int charges = 0;
    int aims = 0;
};

// A plain tap casts at once: nothing is aimed and the fight never stands still, by mouse or finger.
TEST_F(SkillAimTest, ATapCastsWithoutAnAim)
{
    for (const bool finger : {false, true}) {
        SCOPED_TRACE(finger ? "finger" : "mouse");
        charges = arthur->activeSkill()->castsRemaining = 2;
        arthur->activeSkill()->cooldown = 0;
        arthur->activeSkill()->updateActiveSkillButton();
        playFrames(1);
        if (finger)
            fingers().press(3, buttonCentre.toPoint());
        else
            mouse(QEvent::MouseButtonPress, buttonCentre);
        playFrames(1);
        EXPECT_FALSE(handler->aiming());
        EXPECT_FALSE(paused());
        if (finger)
            fingers().release(3, buttonCentre.toPoint());
        else
            mouse(QEvent::MouseButtonRelease, buttonCentre);
        playFrames(2);
        EXPECT_EQ(aims, 0);
        EXPECT_TRUE(spent());
        EXPECT_FALSE(paused());
    }
}

// A drag aims however quickly it leaves the button, and from near the button's edge; the release
// casts, also when it comes in the same frame as the last move.
TEST_F(SkillAimTest, ADragOffTheButtonAimsAndItsReleaseCasts)
{
    Enemy* enemy = make("Goblin_2");
    enemy->placeAt({12, -30});
    const QPointF target = drawnAt({12, -30});
    struct Case
    {
        const char* name;
        bool fromTheTop;
        // The first move, up from the press: off the button either way.
        double rise;
        bool frameBeforeTheMove;
        bool frameBeforeTheRelease;
    };
    const Case cases[] = {
        {"a frame after the press", false, 80, true, true},
        {"in the press's own frame", false, 80, false, true},
        {"from the top edge", true, 30, false, true},
        {"lifted in the frame of its last move", false, 80, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        charges = arthur->activeSkill()->castsRemaining = 2;
        arthur->activeSkill()->cooldown = 0;
        arthur->activeSkill()->updateActiveSkillButton();
        aims = 0;
        playFrames(1);
        const QPointF from = c.fromTheTop ? buttonTop : buttonCentre;
        mouse(QEvent::MouseButtonPress, from);
        if (c.frameBeforeTheMove) playFrames(1);
        mouse(QEvent::MouseMove, from - QPointF(0, c.rise));
        playFrames(1);
        EXPECT_TRUE(handler->aiming());
        EXPECT_TRUE(paused());
        mouse(QEvent::MouseMove, target);
        if (c.frameBeforeTheRelease) {
            playFrames(1);
            EXPECT_TRUE(aimedAt(enemy));
        }
        mouse(QEvent::MouseButtonRelease, target);
        playFrames(1);
        EXPECT_EQ(aims, 1);
        EXPECT_FALSE(handler->aiming());
        EXPECT_FALSE(paused());
        EXPECT_TRUE(spent());
    }
}

// An evolution that lands mid-aim makes the hero anew: the aim goes on for the new form, which the
// release casts for, at what the finger aimed at.
TEST_F(SkillAimTest, AnAimGoesOnForTheFormAnEvolutionMakesMidway)
{
    Enemy* enemy = make("Goblin_2");
    enemy->placeAt({12, -30});
    const QPointF target = drawnAt({12, -30});
    mouse(QEvent::MouseButtonPress, buttonCentre);
    playFrames(1);
    mouse(QEvent::MouseMove, buttonCentre - QPointF(0, 80));
    playFrames(1);
    ASSERT_TRUE(handler->aiming());

    // The evolution's answer puts the new form in the old one's place, and the old one goes.
    Hero* evolved = Hero::MakeHero("Arthur", 1, 1, {0, 0, 0, 0, 0, 0}, field);
    evolved->placeAt({5, -30});
    std::ranges::replace(Unit::playerHeroes, QPointer<Unit>(arthur), QPointer<Unit>(evolved));
    engine::Loop::instance().destroyLater(arthur->node());
    playFrames(1);

    mouse(QEvent::MouseMove, target);
    playFrames(1);
    EXPECT_TRUE(handler->aiming());
    EXPECT_TRUE(std::ranges::any_of(evolved->skillTargets, [enemy](const auto& u) { return u == enemy; }))
        << "the new form aims where the finger is";
    mouse(QEvent::MouseButtonRelease, target);
    playFrames(1);
    EXPECT_FALSE(handler->aiming());
    EXPECT_FALSE(paused());
}

// A release casts at any step of the tutorial but those of the opening's skill lesson, which casts
// its own spells: the in-between steps of a later lesson (the eclipse's, at -110, leaves the skill
// buttons live) are play like any other.
TEST_F(SkillAimTest, AReleaseCastsOutsideTheOpeningsSkillLesson)
{
    Enemy* enemy = make("Goblin_2");
    enemy->placeAt({12, -30});
    const QPointF target = drawnAt({12, -30});
    const struct
    {
        int stage;
        bool casts;
    } cases[] = {{-110, true}, {-46, true}, {8, false}, {110, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        TutorialManager::setTutorialStage(c.stage);
        charges = arthur->activeSkill()->castsRemaining = 2;
        arthur->activeSkill()->cooldown = 0;
        arthur->activeSkill()->updateActiveSkillButton();
        playFrames(1);
        mouse(QEvent::MouseButtonPress, buttonCentre);
        playFrames(1);
        mouse(QEvent::MouseMove, target);
        playFrames(1);
        EXPECT_TRUE(handler->aiming());
        mouse(QEvent::MouseButtonRelease, target);
        playFrames(1);
        EXPECT_FALSE(handler->aiming());
        EXPECT_EQ(spent(), c.casts);
    }
    TutorialManager::setTutorialStage(1000);
}

// The same finger's touch of the field just before, heard in the frame of the press on the button,
// is no drag of the button: the press is still a tap. (A phone gives the next finger down the id
// of the one just lifted; the mouse is always the same.)
TEST_F(SkillAimTest, AnEarlierTouchInThePresssFrameIsNoDrag)
{
    const QPointF field = drawnAt({12, -30});
    for (const bool releasedEarlier : {false, true}) {
        SCOPED_TRACE(releasedEarlier ? "field touch begun a frame before" : "whole field tap in the frame");
        charges = arthur->activeSkill()->castsRemaining = 2;
        arthur->activeSkill()->cooldown = 0;
        arthur->activeSkill()->updateActiveSkillButton();
        aims = 0;
        playFrames(1);
        mouse(QEvent::MouseButtonPress, field);
        if (releasedEarlier) playFrames(1);
        mouse(QEvent::MouseButtonRelease, field);
        mouse(QEvent::MouseButtonPress, buttonCentre);
        playFrames(1);
        EXPECT_FALSE(handler->aiming());
        EXPECT_FALSE(paused());
        mouse(QEvent::MouseButtonRelease, buttonCentre);
        playFrames(1);
        EXPECT_EQ(aims, 0);
        EXPECT_TRUE(spent());
    }
}

// A finger held on the field while another drags from the button does not steer the aim.
TEST_F(SkillAimTest, OnlyTheFingerOnTheButtonAims)
{
    Enemy* enemy = make("Goblin_2");
    enemy->placeAt({12, -30});
    const QPointF target = drawnAt({12, -30});
    // Straight above Arthur, away from the enemy's side.
    const QPointF elsewhere = drawnAt({5, -22});
    constexpr int onButton = 1;
    constexpr int onField = 2;
    twoFingersDown(onButton, buttonCentre, onField, elsewhere);
    fingers().move(onButton, target.toPoint()).stationary(onField);
    playFrames(1);
    EXPECT_TRUE(handler->aiming());
    EXPECT_TRUE(aimedAt(enemy));
    fingers().release(onButton, target.toPoint()).stationary(onField);
    playFrames(1);
    EXPECT_FALSE(handler->aiming());
    EXPECT_TRUE(spent());
    fingers().release(onField, elsewhere.toPoint());
    playFrames(1);
    EXPECT_EQ(aims, 1);
}

// The thumb that holds the field keeps Merlin firing; the other finger's tap on a skill casts, also
// while the first one moves.
TEST_F(SkillAimTest, ATapWhileAnotherFingerHoldsTheFieldCasts)
{
    const QPointF onTheField = drawnAt({5, -22});
    constexpr int holding = 1;
    constexpr int tapping = 2;
    twoFingersDown(holding, onTheField, tapping, buttonCentre);
    fingers().move(holding, (onTheField + QPointF(10, 0)).toPoint()).stationary(tapping);
    playFrames(1);
    fingers().stationary(holding).release(tapping, buttonCentre.toPoint());
    playFrames(1);
    EXPECT_TRUE(spent());
    EXPECT_EQ(aims, 0);
    EXPECT_FALSE(paused());
    fingers().release(holding, onTheField.toPoint());
    playFrames(1);
}

} // namespace
