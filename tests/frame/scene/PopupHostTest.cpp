#include "../TempPreferences.h"
#include "BasePopup.h"
#include "Loop.h"
#include "MiniExplanationPopup.h"
#include "Node.h"
#include "NotificationPopup.h"
#include "PopupScript.h"
#include "SceneFixture.h"
#include "TestClock.h"
#include "TutorialManager.h"

namespace {

using engine::Node;

// The host as the game scene lays it out, with one popup of a feature that closes itself.
class PopupHostTest : public SceneFixture
{
protected:
    TempPreferences store;
    QQuickItem* root = nullptr;
    PopupScript* host = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        root = build(R"(
Node {
    width: 750; height: 1334
    Node {
        objectName: "Host"
        anchors.fill: parent
        PopupScript {
            background: back
            exitPopup: exit.behaviour
            noConnectionPopup: lost
            noConnectionClose: lost.closeButton
            backgroundButton: dim
            infoLarge: large
            miniExplanationPopup: bubble.behaviour
        }
        Node { id: back; objectName: "Back"; active: false; anchors.fill: parent
            PopupsBackground { button: dim }
            Pressable { id: dim; objectName: "Dim"; anchors.fill: parent }
        }
        ExitPopup { id: exit }
        InfoLargePopup { id: large }
        ExplanationBubble { id: bubble }
        Node { objectName: "Feature"; active: false; BasePopup { id: feature } }
        NoConnectionPopup { id: lost }
    }
})");
        host = PopupScript::instance();
        engine::Loop::instance().frame();
    }

    int toasts() { return static_cast<int>(named(root, "Host")->findChildren<NotificationPopup*>().size()); }
    bool activeSelf(const char* name) { return named<Node>(root, name)->active(); }
};

} // namespace

TEST_F(PopupHostTest, ANewerToastHurriesTheOlderOneAwayAndBothEndByThemselves)
{
    host->ShowInfoPopup("first", "one");
    playSeconds(0.1);
    host->ShowInfoPopup("second", "two");
    auto* older = root->findChildren<NotificationPopup*>().first();
    EXPECT_TRUE(older->hiding());
    playSeconds(0.5);
    // The older one has faded in a hurry; the newer one still holds.
    EXPECT_EQ(toasts(), 1);
    EXPECT_EQ(host->lastInformPopup()->property("title").toString(), "second");
    playSeconds(2.5);
    EXPECT_EQ(toasts(), 0);
    EXPECT_FALSE(host->somePopupActive());
}

TEST_F(PopupHostTest, ABackgroundTapClosesEveryPopupAndEndsTheToast)
{
    EXPECT_FALSE(host->somePopupActive());
    host->showInfoLarge("caption", "message");
    host->ShowExitPopup();
    Node::setActive(named(root, "Feature"), true);
    host->ShowInfoPopup("title", "text");
    EXPECT_TRUE(host->somePopupActive());
    named<engine::Pressable>(root, "Dim")->click();
    engine::Loop::instance().frame();
    for (const char* popup : {"Back", "InfoLarge", "ExitPopup", "Feature"})
        EXPECT_FALSE(activeSelf(popup)) << popup;
    EXPECT_EQ(toasts(), 0);
    EXPECT_FALSE(host->somePopupActive());

    // The background alone counts as open.
    Node::setActive(named(root, "Back"), true);
    EXPECT_TRUE(host->somePopupActive());
}

TEST_F(PopupHostTest, TheCloseDelayHoldsTheBackgroundBack)
{
    host->showInfoLarge("caption", "message");
    host->EnableCloseAfter(2);
    engine::Loop::instance().frame();
    named<engine::Pressable>(root, "Dim")->click();
    EXPECT_TRUE(activeSelf("InfoLarge"));
    playSeconds(2.1);
    named<engine::Pressable>(root, "Dim")->click();
    EXPECT_FALSE(activeSelf("InfoLarge"));
}

TEST_F(PopupHostTest, TheChestTutorialKeepsItsPopupOpen)
{
    for (int stage : {31, 32, 33, 34}) {
        TutorialManager::setTutorialStage(stage);
        Node::setActive(named(root, "Feature"), true);
        named(root, "Feature")->findChild<BasePopup*>()->ClosePopup();
        EXPECT_EQ(activeSelf("Feature"), stage == 32 || stage == 33) << stage;
    }
}

TEST_F(PopupHostTest, TheBubbleIsPushedInsideAndItsArrowStillPoints)
{
    auto* bubble = root->findChild<MiniExplanationPopup*>();
    struct Case
    {
        double x, bubbleX, arrow;
    };
    for (const Case& c : {Case{400, 250, 150}, Case{-400, -250, -150}, Case{100, 100, 0}}) {
        host->ShowMiniExplanationPopup({c.x, 600}, {300, 160}, true, "title", "text");
        EXPECT_DOUBLE_EQ(bubble->bubbleX(), c.bubbleX) << c.x;
        EXPECT_DOUBLE_EQ(bubble->arrowOffset(), c.arrow) << c.x;
    }
    // It closes by itself after its three seconds and a short fade.
    playSeconds(3.7);
    EXPECT_FALSE(activeSelf("ExplanationBubble"));
}

TEST_F(PopupHostTest, AMissingFeaturePopupIsLoggedAndOpensNothing)
{
    host->ShowWelcomeBackScreenPopup();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Please add WelcomeBackScreen to other popups and in this script!");
    EXPECT_FALSE(activeSelf("Back"));
}
