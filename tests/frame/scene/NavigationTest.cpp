/*
 * Drives the navigation bar by clicking its buttons by name, then reads the outcome from the
 * scene: which nodes are active, which toast is newest and how siblings are ordered. The bar and a
 * popup host share one QML scene, since the bar opens toasts and closes popups through the host.
 * The tutorial stage decides which tabs open, so tests that need a tab set it before they tap.
 * Signals that other parts of the game would send are emitted by hand.
 */
#include "../TempPreferences.h"
#include "ButtonNotificationsAgent.h"
#include "Loop.h"
#include "NavigationScript.h"
#include "Node.h"
#include "PopupHostScene.h"
#include "PopupScript.h"
#include "ResourceSpawnSprite.h"
#include "SceneFixture.h"
#include "TestClock.h"
#include "TutorialManager.h"

namespace {

// The bar over a popup host with its toast, as the game scene holds them.
class NavigationTest : public SceneFixture
{
protected:
    // Members are made before SetUp and destroyed after TearDown, so this spans the whole life of
    // the scene.
    TempPreferences store;
    // Destroyed by the base fixture's TearDown through its list of roots; tests must not delete
    // it.
    QQuickItem* root = nullptr;

    void SetUp() override
    {
        // The base comes first because it installs the log watch, so warnings raised while the
        // scene is built are caught too.
        SceneFixture::SetUp();
        // The host's QML is joined in before the closing brace, so that its id `popups` belongs to
        // the same component as the bar that refers to it.
        root = build(R"(
Node {
    width: 750; height: 1334
    NavigationBar { objectName: "Bar"; popupScript: popups; contentTop: 90; stagePopup: stage; bossPopup: boss }
    Node { id: stage; objectName: "StageBanner" }
    Node { id: boss; objectName: "BossBanner" }
)" + popupHostScene() +
                     "}");
        engine::Loop::instance().frame();
    }

    // The name has to be the objectName of a Pressable below the root. The click is called on it
    // directly, so no mouse event or hit test is involved.
    void tap(const char* name) { named<engine::Pressable>(root, name)->click(); }
    bool shown(const char* name) { return engine::Node::activeInHierarchy(named(root, name)); }
    // The newest toast's title; empty when none was made since the last look.
    QString toastTitle()
    {
        auto* toast = PopupScript::instance()->lastInformPopup();
        return toast ? toast->property("title").toString() : QString();
    }
    // Removing the newest toast is enough here, as a tap makes one at most. It must go at once, or
    // the next toastTitle() would still read it.
    void forgetToasts()
    {
        if (auto* toast = PopupScript::instance()->lastInformPopup())
            engine::Loop::instance().destroyNow(toast);
    }
};

} // namespace

TEST_F(NavigationTest, ATabOpensItsPanelSwapsToAnotherAndClosesWhenTappedAgain)
{
    // Well above the two thresholds, 26 and 41, at which the tutorial unlocks tabs.
    TutorialManager::setTutorialStage(1000);
    tap("HeroesTab");
    EXPECT_TRUE(shown("HeroesPanel"));
    tap("ShopTab");
    EXPECT_TRUE(shown("ShopPanel"));
    EXPECT_FALSE(shown("HeroesPanel"));
    EXPECT_TRUE(named(root, "ShopTab")->property("selected").toBool());
    tap("ShopTab");
    EXPECT_FALSE(shown("NavContent"));
    EXPECT_FALSE(named(root, "ShopTab")->property("selected").toBool());
}

TEST_F(NavigationTest, LockedTabsSayHowTheyOpenAtEachTutorialStep)
{
    struct Case
    {
        int tutorialStage;
        const char* tab;
        const char* panel;
        const char* toast; // empty when the tab opens
    };
    // The pairs 25/26 and 40/41 stand on either side of each threshold, so a limit moved by one
    // step fails here.
    const Case cases[] = {
        {25, "RewardsTab", "RewardsPanel", "nav.rewards_locked.title"},
        {26, "RewardsTab", "RewardsPanel", ""},
        {40, "BuffsTab", "BuffsPanel", "nav.buffs_locked.title"},
        {41, "BuffsTab", "BuffsPanel", ""},
        // An in-between step is below every threshold.
        {-112, "BuffsTab", "BuffsPanel", "nav.buffs_locked.title"},
        {-112, "RewardsTab", "RewardsPanel", "nav.rewards_locked.title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorialStage) + " " + c.tab);
        TutorialManager::setTutorialStage(c.tutorialStage);
        // Without this, the toast from stage 25 would still be the newest at stage 26, where none
        // is expected.
        forgetToasts();
        tap(c.tab);
        EXPECT_EQ(toastTitle().toStdString(), c.toast);
        EXPECT_EQ(shown(c.panel), std::string(c.toast).empty());
        // A panel left open would spoil a later case: the next tap on its tab would close it, or
        // it would still show where the tab is locked.
        NavigationScript::instance()->CloseAllPanels();
    }
    tap("SocialTab");
    EXPECT_EQ(toastTitle(), QStringLiteral("nav.social.title"));
}

TEST_F(NavigationTest, TheCloseButtonClosesThePanelWithEveryPopupUnlessTheBarIsDeaf)
{
    using Holder = NavigationScript::Holder;
    TutorialManager::setTutorialStage(1000);
    auto* nav = NavigationScript::instance();
    tap("HeroesTab");
    PopupScript::instance()->showInfoLarge("caption", "message");
    // Each holder lets go of its own hold only: the bar hears again once neither holds it.
    nav->hold(Holder::journeyLaunch, true);
    nav->hold(Holder::missionCollect, true);
    nav->hold(Holder::missionCollect, false);
    // The repeated release must not use up the other holder's hold. With a plain counter, two
    // holds and two releases would come to 0 and the bar would hear the next tap.
    nav->hold(Holder::missionCollect, false);
    tap("ClosePanel");
    EXPECT_TRUE(shown("NavContent"));
    EXPECT_TRUE(shown("InfoLarge"));
    nav->hold(Holder::journeyLaunch, false);
    tap("ClosePanel");
    EXPECT_FALSE(shown("NavContent"));
    EXPECT_FALSE(PopupScript::instance()->somePopupActive());
    tap("ShopTab");
    EXPECT_TRUE(shown("ClosePanel")) << "a panel opened again brings its close button";
}

TEST_F(NavigationTest, ARefusedRequestsNoticeCanBeClosedByThePlayer)
{
    auto* host = PopupScript::instance();
    ASSERT_NE(host, nullptr);
    host->ShowNoConnection();
    EXPECT_TRUE(shown("NoConnectionPopup"));
    EXPECT_FALSE(shown("CloseNoConnection"));
    // Asking again while the popup is already open must still bring up its close button.
    host->ShowNoConnection(true);
    ASSERT_TRUE(shown("CloseNoConnection"));
    tap("CloseNoConnection");
    EXPECT_FALSE(shown("NoConnectionPopup"));
}

TEST_F(NavigationTest, AnOpenPanelCoversTheFieldTakesItsBadgeAndKeepsTheBannersBehindIt)
{
    TutorialManager::setTutorialStage(1000);
    const auto* nav = NavigationScript::instance();
    // Among siblings of equal z, the one with the higher index is painted later and so lies on
    // top.
    const auto order = [this](const char* name) { return engine::Node::siblingIndex(named(root, name)); };
    std::vector<QQuickItem*> focused;
    // OnFocus is static and outlives the test, so the connection is tied to this lifetime. It is
    // declared after `focused` and is therefore destroyed before the vector its handler writes to.
    engine::Lifetime listener;
    ButtonNotificationsAgent::OnFocus.connect(listener,
                                              [&](QQuickItem* button) { focused.push_back(button); });

    tap("HeroesTab");
    EXPECT_TRUE(nav->contentOpen());
    EXPECT_EQ(focused, std::vector<QQuickItem*>{named(root, "HeroesTabBadges")}) << "its badge is to go";
    EXPECT_LT(order("StageBanner"), order("Bar"));
    // The banners move as a pair: the boss banner stays directly after the stage banner, whichever
    // side of the bar they are on.
    EXPECT_EQ(order("BossBanner"), order("StageBanner") + 1);

    // Switching panels keeps the field covered; the second tap on the same button uncovers it.
    tap("ShopTab");
    EXPECT_TRUE(nav->contentOpen());
    tap("ShopTab");
    EXPECT_FALSE(nav->contentOpen());
    // One call came from opening the heroes and one from the switch to the shop.
    EXPECT_EQ(focused.size(), 2U) << "closing takes no badge";
    EXPECT_GT(order("StageBanner"), order("Bar"));
    EXPECT_EQ(order("BossBanner"), order("StageBanner") + 1);
}

TEST_F(NavigationTest, LootLandingOnATabFlashesItOnceAndTheEclipseModeTurnsTheBarOverAndBack)
{
    QQuickItem* flash = named(root, "RewardsTabEffect");
    // The second argument is the item the loot lands on, and it alone picks the tab that flashes.
    ResourceSpawnSprite::arrived.emit("Chest", named(root, "RewardsTab"));
    EXPECT_TRUE(shown("RewardsTabEffect"));
    EXPECT_FALSE(shown("HeroesTabEffect"));
    playSeconds(1);
    EXPECT_FALSE(engine::Node::activeInHierarchy(flash)) << "the flash hides itself when it ends";

    auto* nav = NavigationScript::instance();
    tap("HeroesTab");
    nav->ToggleEclispeUI();
    EXPECT_FALSE(shown("Bar"));
    EXPECT_FALSE(shown("NavContent"));
    EXPECT_FALSE(nav->contentOpen());
    // The way back restores the bar and its tabs but not the heroes panel that was open before,
    // because the first toggle closed it.
    nav->ToggleEclispeUI();
    EXPECT_TRUE(shown("Bar"));
    EXPECT_TRUE(shown("HeroesTab"));
    EXPECT_FALSE(shown("NavContent"));
}
