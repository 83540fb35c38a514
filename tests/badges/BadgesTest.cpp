/*
 * Drives a ButtonNotificationsAgent by hand over a small QML scene and checks the text of the
 * badge on each button. The fixture resets the static timers, tutorial stage and selected tab,
 * then builds the scene inside a window. Tests open or close screens with show, step the agent
 * with ticks or set it off through its own calls and global signals, and read the outcome with
 * badge. Timers, globals and saved flags are static, so a test that changes more of them than
 * TearDown restores has to put them back itself.
 */
#include "../frame/TempPreferences.h"
#include "ButtonNotificationScript.h"
#include "ButtonNotificationsAgent.h"
#include "ChestsManager.h"
#include "Config.h"
#include "ConfigParser.h"
#include "Globals.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "JourneyBook.h"
#include "Loop.h"
#include "Node.h"
#include "PrefabReferences.h"
#include "ResourceBuildingManager.h"
#include "RewardsTabScript.h"
#include "SavingSystem.h"
#include "SceneFixture.h"
#include "TestClock.h"
#include "TutorialManager.h"
#include "Unit.h"

#include <QtQuick/QQuickWindow>

namespace {

// The agent over bare stand-ins of the buttons and screens it reads, in a window so that a badge
// can be on screen.
class BadgesTest : public SceneFixture
{
protected:
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test.
    TempPreferences store;
    QQuickWindow window;
    QQuickItem* root = nullptr;
    ButtonNotificationsAgent* agent = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        // Well past the 110 from which the eclipse badge may be drawn, so the tutorial holds
        // nothing back unless a test lowers it.
        TutorialManager::setTutorialStage(1000);
        // -1 is where a chest timer rests, so no chest lights until a test sets an entry to 0 or
        // more.
        ChestsManager::eventTimers.fill(-1);
        // Buildings are filled with -2, where chests take -1. When a test raises one entry alone,
        // the map button counts exactly 1, so the entries left at -2 add nothing.
        ResourceBuildingManager::eventTimers.fill(-2);
        RewardsTabScript::selectedTabIndex = 0;
        root = build(R"(
Node {
    width: 750; height: 1334
    Node { id: content; objectName: "Content"; active: false; anchors.fill: parent
        Node { id: heroes; objectName: "Heroes"; active: false }
        Node { id: buffs; objectName: "Buffs"; active: false
            Item { id: slot0; objectName: "Slot0"; x: 100; y: 300; width: 120; height: 120 }
        }
        Node { id: rewards; objectName: "Rewards"; active: false }
    }
    Item { id: heroesFake; objectName: "HeroesFake"; x: 20; y: 1200; width: 100; height: 100 }
    Item { id: buffsFake; objectName: "BuffsFake"; x: 170; y: 1200; width: 100; height: 100 }
    Item { id: rewardsFake; objectName: "RewardsFake"; x: 470; y: 1200; width: 100; height: 100 }
    Item { id: missions; objectName: "MissionsTab"; x: 400; y: 200; width: 100; height: 60 }
    Item { id: chests; objectName: "ChestsTab"; x: 100; y: 200; width: 100; height: 60 }
    Item { id: skills; objectName: "SkillsTab"; x: 100; y: 400; width: 100; height: 60 }
    Item { id: profileIcon; objectName: "ProfileIcon"; x: 20; y: 100; width: 100; height: 60 }
    Node { id: profile; objectName: "Profile"; active: false; PlayerPopup { id: tabs } }
    Item { id: eclipseTab; objectName: "EclipseTab"; x: 300; y: 600; width: 100; height: 60 }
    Item { id: enter; objectName: "EnterEclipse"; x: 300; y: 800; width: 100; height: 60 }
    Item { id: mapButton; objectName: "MapButton"; x: 600; y: 100; width: 100; height: 100 }
    Node { id: map; objectName: "Map"; active: false }
    ButtonNotificationsAgent {
        navContent: content; heroesPanel: heroes; buffsPanel: buffs; rewardsPanel: rewards
        heroesNavFake: heroesFake; buffsNavFake: buffsFake; rewardsNavFake: rewardsFake
        missionsTab: missions; chestsTab: chests; skillsTab: skills; journeySlots: [slot0]
        playerProfileIcon: profileIcon; playerProfileScreen: profile; playerProfileTabScript: tabs
        eclipseTab: eclipseTab; enterEclipse: enter; worldMap: mapButton; worldMapPopup: map
    }
})");
        // Window, content item and root Node share one size, 750 by 1334, and every button of the
        // scene lies inside it.
        window.resize(750, 1334);
        window.contentItem()->setSize(QSizeF(750, 1334));
        root->setParentItem(window.contentItem());
        agent = root->findChild<ButtonNotificationsAgent*>();
        // One frame passes with the root already in the window, so a test body begins after the
        // scene's first frame.
        engine::Loop::instance().frame();
    }

    void TearDown() override
    {
        // The timers, stage and eclipse data outlive the scene, so they are put back before the
        // base fixture is torn down.
        ChestsManager::eventTimers.fill(-1);
        ResourceBuildingManager::eventTimers.fill(-2);
        Globals::setStage(1);
        Globals::setEclipseData({});
        SceneFixture::TearDown();
    }

    QQuickItem* item(const char* name) { return named(root, name); }
    // What the badge of a button reads, "" when it has none.
    QString badge(const char* name)
    {
        // A missing badge and a badge with empty text both read as "", so a test cannot tell them
        // apart here.
        const ButtonNotificationScript* b = ButtonNotificationsAgent::GetNotification(item(name));
        return b ? b->text() : QString();
    }
    void show(const char* name, bool shown) { engine::Node::setActive(item(name), shown); }
    // Calls the agent's tick directly, with no loop frame between the calls: ticks(3) is three
    // countdown steps, while fades need playSeconds.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            agent->onTick();
    }
};

} // namespace

TEST_F(BadgesTest, ChestTimersLightRewardsAndTheChestsTabOnceEach)
{
    // Two chests done in one tick, with the missions tab last chosen: both buttons count two.
    RewardsTabScript::selectedTabIndex = 1;
    // A timer at 0 lights on the next tick. Two entries are set to show that one tick adds them up
    // on a single badge for each button.
    ChestsManager::eventTimers[2] = 0;
    ChestsManager::eventTimers[7] = 0;
    ticks(1);
    EXPECT_EQ(badge("RewardsFake"), "2");
    EXPECT_EQ(badge("ChestsTab"), "2");
    // The timers rest at -1 after lighting: later ticks add nothing.
    ticks(3);
    EXPECT_EQ(badge("RewardsFake"), "2");
    EXPECT_EQ(ChestsManager::eventTimers[2], -1);

    // A timer set to n lights at the (n + 1)-th tick.
    ChestsManager::eventTimers[4] = 2;
    // Two ticks bring the timer from 2 to 0 with the badge unchanged. The third finds it at 0 and
    // raises the count from 2 to 3.
    ticks(2);
    EXPECT_EQ(badge("RewardsFake"), "2");
    ticks(1);
    EXPECT_EQ(badge("RewardsFake"), "3");
}

TEST_F(BadgesTest, AChestDoneWhileItsTabIsOnScreenLightsNothing)
{
    // Rewards sits inside Content, so both are opened, and SetUp has left tab 0 selected. With
    // that tab in view, neither the rewards button nor the tab gets a badge.
    show("Content", true);
    show("Rewards", true);
    ChestsManager::eventTimers[0] = 0;
    ticks(1);
    EXPECT_EQ(badge("RewardsFake"), "");
    EXPECT_EQ(badge("ChestsTab"), "");
}

TEST_F(BadgesTest, ABuildingWaitsForTheMapToCloseBeforeLightingItsButton)
{
    ResourceBuildingManager::eventTimers[3] = 1;
    show("Map", true);
    // A timer of 1 lights on its second tick, so five ticks would be ample. The unchanged 1 shows
    // a countdown that is paused, not one that is merely late.
    ticks(5);
    EXPECT_EQ(ResourceBuildingManager::eventTimers[3], 1) << "the timer stands still while the map is open";
    EXPECT_EQ(badge("MapButton"), "");
    show("Map", false);
    // The countdown goes on from 1: this tick brings it to 0 without a badge, and the next one
    // lights the button.
    ticks(1);
    EXPECT_EQ(badge("MapButton"), "");
    ticks(1);
    EXPECT_EQ(badge("MapButton"), "1");
}

TEST_F(BadgesTest, FocusTakesTheBadgeAwayWhateverItsCountAndOnlyTheLastChildCounts)
{
    // The first argument is the item to get an exclamation mark, null for none; the list holds the
    // buttons whose counts go up by one for each mention.
    ButtonNotificationsAgent::DrawNotifications(nullptr, {item("BuffsFake"), item("BuffsFake")}, true);
    EXPECT_EQ(badge("BuffsFake"), "2") << "a button listed twice counts twice";

    // Focus removes the badge in one step instead of lowering 2 to 1. A frame runs before the
    // badge is read again.
    ButtonNotificationsAgent::OnFocus.emit(item("BuffsFake"));
    engine::Loop::instance().frame();
    EXPECT_EQ(badge("BuffsFake"), "");

    // A child laid over the badge hides it from the agent, which then makes a second one.
    ButtonNotificationsAgent::DrawNotifications(nullptr, {item("MissionsTab")}, true);
    // An item constructed with a parent is appended as its last child, which is the place where
    // the agent looks for a badge.
    auto* cover = new QQuickItem(item("MissionsTab"));
    EXPECT_EQ(badge("MissionsTab"), "");
    ButtonNotificationsAgent::DrawNotifications(nullptr, {item("MissionsTab")}, true);
    EXPECT_EQ(badge("MissionsTab"), "1");
    // The three children are the first badge, the cover and the second badge, as the tab itself
    // starts with none.
    EXPECT_EQ(item("MissionsTab")->childItems().size(), 3);
    delete cover;
}

TEST_F(BadgesTest, AnExclamationGoesOnceSeenButWaitsWhileItsScreenIsHidden)
{
    // Slot0 lies inside the inactive Content and Buffs nodes, while EnterEclipse is in the open,
    // so the same wait must end differently for the two marks.
    ButtonNotificationsAgent::DrawNotifications(item("Slot0"), {}, true);
    ButtonNotificationsAgent::DrawNotifications(item("EnterEclipse"), {}, true);
    EXPECT_EQ(badge("Slot0"), "!");
    EXPECT_EQ(badge("EnterEclipse"), "!");
    playSeconds(ButtonNotificationScript::fadeSeconds + 0.1);
    EXPECT_EQ(badge("EnterEclipse"), "") << "wholly on screen, it fades and goes";
    EXPECT_EQ(badge("Slot0"), "!") << "the Buffs panel is closed, so nobody has seen it";

    // Opening Buffs alone would not do, as its parent Content is inactive too.
    show("Content", true);
    show("Buffs", true);
    playSeconds(ButtonNotificationScript::fadeSeconds + 0.1);
    EXPECT_EQ(badge("Slot0"), "");
}

TEST_F(BadgesTest, AJourneyDoneLightsItsSlotAndBuffsOnlyWhileTheSlotIsUnmarked)
{
    // The first call marks the slot and adds one to the Buffs button. The second finds the mark in
    // place; without that check the button would read 2.
    agent->onJourneySpeedableForFree(0);
    EXPECT_EQ(badge("Slot0"), "!");
    EXPECT_EQ(badge("BuffsFake"), "1");
    agent->onJourneySpeedableForFree(0);
    EXPECT_EQ(badge("BuffsFake"), "1") << "the slot's mark is still there";
    // journeySlots holds a single entry, so index 3 is out of its range and must be ignored.
    agent->onJourneySpeedableForFree(3);
    EXPECT_EQ(badge("BuffsFake"), "1") << "a slot the panel does not have draws nothing";
}

TEST_F(BadgesTest, TheEclipseBadgeComesOnceAboveStageFiftyWhenTheCountdownEnds)
{
    struct Case
    {
        int stage;
        int untilNext;
        int tutorial;
        bool drawn;
    };
    // Each of the first three rows fails one condition: stage 50 is not above 50, 5 is left on the
    // countdown, tutorial 109 is below 110. The row that draws has to be last, because its badges
    // would still be there for any row after it.
    for (const Case c : {Case{50, 0, 1000, false}, Case{51, 5, 1000, false}, Case{51, 0, 109, false},
                         Case{51, 0, 110, true}}) {
        // The flag is set anew for each row, so a row that draws nothing does so because of its
        // own condition and not because of a spent flag.
        SavingSystem::SaveBool("ShowEclipseAvailable", true);
        TutorialManager::setTutorialStage(c.tutorial);
        Globals::setStage(c.stage);
        Globals::setEclipseData({0, c.untilNext});
        ticks(1);
        EXPECT_EQ(badge("ProfileIcon") == "1", c.drawn) << "stage " << c.stage << ", tutorial " << c.tutorial;
        EXPECT_EQ(badge("EnterEclipse") == "!", c.drawn);
    }
    EXPECT_EQ(badge("EclipseTab"), "") << "the profile's eclipse tab is the one selected";
    // The default is true, so this passes only if false was really stored.
    EXPECT_FALSE(SavingSystem::LoadBool("ShowEclipseAvailable", true));
    // Once per run of the game scene, even when the flag is set again.
    SavingSystem::SaveBool("ShowEclipseAvailable", true);
    // All conditions hold again, so a second draw would raise the count to 2.
    ticks(2);
    EXPECT_EQ(badge("ProfileIcon"), "1");
}

TEST_F(BadgesTest, AHeroWhoCanRankUpLightsHeroesAndSkillsOnceUntilTheNextRankUp)
{
    Config::prefabRefs = PrefabReferences::load("config/PrefabReferences");
    ConfigParser::props = {};
    ConfigParser::parse(ConfigParser::props, "config/properties", ';');
    ConfigParser::skills = {};
    ConfigParser::parse(ConfigParser::skills, "config/skills", ';');
    auto* field = build("Node { width: 750; height: 1334 }");
    Hero* arthur = Hero::MakeHero("Arthur", 0, 1, {0, 0, -1, -1, -1, -1}, field);
    ASSERT_NE(arthur, nullptr);
    Unit::playerHeroes = {arthur};
    Globals::heroes = {{{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 1}}};
    HeroesSelectionScript::heroSelectionSlots = {-1, 1, -1, -1, -1, -1};
    HeroesSelectionScript::selectedSlot = 0;
    // Relics and mana are set far above need. The assertion below stops the test early if the
    // rank-up is still out of reach, since every later check depends on it.
    Globals::setRelics({{"Arthur_Bronze", 1000}});
    Globals::setMana(1e9);
    ASSERT_TRUE(HeroesSelectionScript::RankUpAffordable(1));

    // Setting the balances was heard already; from a fresh flag, a change of the mana:
    SavingSystem::SaveBool("ShowHeroRankable", true);
    // The signal is emitted directly and the balance is left as it is, so the rank-up stays
    // affordable throughout.
    Globals::Events::OnManaChange.emit(1);
    EXPECT_EQ(badge("HeroesFake"), "1");
    EXPECT_EQ(badge("SkillsTab"), "1");
    EXPECT_FALSE(SavingSystem::LoadBool("ShowHeroRankable", true));

    // Told once: the next change takes both away and draws nothing until a rank-up.
    Globals::Events::OnRelicsChange.emit(1);
    EXPECT_EQ(badge("HeroesFake"), "");
    EXPECT_EQ(badge("SkillsTab"), "");
    SavingSystem::SaveBool("ShowHeroRankable", true);
    // Setting the flag stands in for a rank-up, and the negative change shows that a fall in mana
    // is heard as well.
    Globals::Events::OnManaChange.emit(-1);
    EXPECT_EQ(badge("HeroesFake"), "1");

    // A roster slot whose hero is not on the field is reported, and nothing is drawn.
    SavingSystem::SaveBool("ShowHeroRankable", true);
    // Only Arthur is in playerHeroes, so the entry 3 finds no hero on the field.
    HeroesSelectionScript::heroSelectionSlots = {-1, 1, 3, -1, -1, -1};
    Globals::Events::OnManaChange.emit(1);
    EXPECT_EQ(badge("HeroesFake"), "");
    // With false as the default, this proves the flag is still stored as true: the announcement
    // was not used up by the failed attempt.
    EXPECT_TRUE(SavingSystem::LoadBool("ShowHeroRankable", false));

    // TearDown does not reset these. The heroes and slots are emptied ahead of the balances,
    // because setting a balance is itself heard by the agent.
    Unit::playerHeroes.clear();
    Globals::heroes.clear();
    HeroesSelectionScript::ResetOnRestart();
    Globals::setRelics({});
    Globals::setMana(0);
}
