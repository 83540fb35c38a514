/*
 * Runs the popup host with real popups, a feature popup and two banners, and checks what opens,
 * what closes and when. Tests act through the host's calls or through clicks, then read each
 * node's own active flag. Time passes only where a test plays it, so toasts, close delays and
 * banners are checked by playing just past their length. Tutorial stage, running flag, config
 * tables, labels and the player's heroes are static state: a test that depends on them sets them
 * first, because an earlier test may have left other values.
 */
#include "../TempPreferences.h"
#include "AudioSource.h"
#include "BasePopup.h"
#include "Config.h"
#include "ConfigParser.h"
#include "Hero.h"
#include "HeroesSelectionScript.h"
#include "Localizer.h"
#include "Loop.h"
#include "Main.h"
#include "MiniExplanationPopup.h"
#include "Node.h"
#include "NotificationPopup.h"
#include "NumberText.h"
#include "PopupScript.h"
#include "PrefabReferences.h"
#include "SceneFixture.h"
#include "Skill.h"
#include "TestClock.h"
#include "TutorialManager.h"
#include "Unit.h"

namespace {

using engine::Node;

// The host as the game scene lays it out, with one popup of a feature that closes itself.
class PopupHostTest : public SceneFixture
{
protected:
    TempPreferences store;
    QQuickItem* root = nullptr;
    // Taken from the static instance once the scene is built, and valid until TearDown destroys
    // that scene.
    PopupScript* host = nullptr;

    void SetUp() override
    {
        SceneFixture::SetUp();
        // The feature popup is given to no property of the host, so tests that close it show that
        // the host reaches popups it was never told of. The two banners are plain nodes that count
        // calls of expand(). modCount starts at -1, a value that no test passes, so a number that
        // never arrived would be noticed.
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
            stagePopup: stage
            bossPopup: boss
            skillsPopupPanel: skills
            enableAudio: openSound
        }
        AudioSource { id: openSound }
        Node { id: back; objectName: "Back"; active: false; anchors.fill: parent
            PopupsBackground { button: dim }
            Pressable { id: dim; objectName: "Dim"; anchors.fill: parent }
        }
        ExitPopup { id: exit }
        InfoLargePopup { id: large }
        SkillsPopup { id: skills }
        ExplanationBubble { id: bubble }
        Node { objectName: "Feature"; active: false; BasePopup { id: feature } }
        NoConnectionPopup { id: lost }
    }
    // The banners lie outside the host, so closing the popups leaves them be.
    Node { id: stage; objectName: "Stage"; active: false; property string text; property int opened
        function expand() { opened++ } }
    Node { id: boss; objectName: "Boss"; active: false; property int modCount: -1; property int opened
        function expand() { opened++ } }
})");
        host = PopupScript::instance();
        engine::Loop::instance().frame();
    }

    // Counts the toasts still in the tree below the host, including those that are fading out.
    int toasts() { return static_cast<int>(named(root, "Host")->findChildren<NotificationPopup*>().size()); }
    // Reads the node's own flag, whatever its parents' state, so a popup is not taken for closed
    // merely because something above it is hidden.
    bool activeSelf(const char* name) { return named<Node>(root, name)->active(); }
};

} // namespace

TEST_F(PopupHostTest, ANewerToastHurriesTheOlderOneAwayAndBothEndByThemselves)
{
    host->ShowInfoPopup("first", "one");
    playSeconds(0.1);
    host->ShowInfoPopup("second", "two");
    // Children are listed in the order they were added, so the first one is the older toast.
    auto* older = root->findChildren<NotificationPopup*>().first();
    EXPECT_TRUE(older->hiding());
    // Now 0.6 s after the first toast and 0.5 s after the second.
    playSeconds(0.5);
    // The older one has faded in a hurry; the newer one still holds.
    EXPECT_EQ(toasts(), 1);
    EXPECT_EQ(host->lastInformPopup()->property("title").toString(), "second");
    // A third, once the first has gone, hurries the second away in its turn.
    host->ShowInfoPopup("third", "three");
    playSeconds(0.5);
    EXPECT_EQ(toasts(), 1);
    EXPECT_EQ(host->lastInformPopup()->property("title").toString(), "third");
    // The third toast is now 0.5 + 2.5 = 3 s old. Nothing hurried it, so this bounds the life of
    // an undisturbed toast.
    playSeconds(2.5);
    EXPECT_EQ(toasts(), 0);
    EXPECT_FALSE(host->somePopupActive());
}

TEST_F(PopupHostTest, ABackgroundTapClosesEveryPopupAndEndsTheToast)
{
    EXPECT_FALSE(host->somePopupActive());
    host->showInfoLarge("caption", "message");
    host->ShowExitPopup();
    // Switched on directly, not through the host, yet it has to count as open and close with the
    // rest.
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

TEST_F(PopupHostTest, TheHostSoundsEachTimeItComesIntoSight)
{
    auto* opened = root->findChild<engine::AudioSource*>();
    ASSERT_NE(opened, nullptr);
    // The first play comes from SetUp, which builds the host in sight and runs a frame. Hiding it
    // must add none, so showing it again gives exactly 2.
    EXPECT_EQ(opened->plays(), 1);
    Node::setActive(named(root, "Host"), false);
    engine::Loop::instance().frame();
    Node::setActive(named(root, "Host"), true);
    engine::Loop::instance().frame();
    EXPECT_EQ(opened->plays(), 2);
}

TEST_F(PopupHostTest, NoAfterYesClosesTheQuestionAloneAndGivesTheRunningFlagBack)
{
    // Stages 32 and 33 keep popups from closing, so the stage is moved well past them.
    TutorialManager::setTutorialStage(1000);
    // Both starting values are needed. With true, a No that leaves the flag as Yes set it would
    // fail; with false, a No that simply sets it to true would fail.
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        Main::running = running;
        host->showInfoLarge("caption", "message");
        host->ShowExitPopup();
        // Yes clears the flag but leaves the question on screen, so No can still be tapped and has
        // to restore the value from before.
        named<engine::Pressable>(root, "ExitYes")->click();
        EXPECT_FALSE(Main::running);
        named<engine::Pressable>(root, "ExitNo")->click();
        EXPECT_EQ(Main::running, running);
        EXPECT_FALSE(activeSelf("ExitPopup"));
        EXPECT_TRUE(activeSelf("InfoLarge")) << "what lay under the question is still there";
        // Closes the large notice too, so that the second round starts with nothing open.
        host->onClick();
    }
}

TEST_F(PopupHostTest, TheCloseDelayHoldsTheBackgroundBack)
{
    host->showInfoLarge("caption", "message");
    // For two seconds taps on the dim are ignored, not stored: the popup stays open after the
    // delay until a new tap comes.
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
    // 31 and 34 are the neighbours of the two steps that hold the popup, so both ends of the range
    // are checked.
    for (int stage : {31, 32, 33, 34}) {
        TutorialManager::setTutorialStage(stage);
        // Needed in each round, since stage 31 leaves the popup closed.
        Node::setActive(named(root, "Feature"), true);
        named(root, "Feature")->findChild<BasePopup*>()->ClosePopup();
        EXPECT_EQ(activeSelf("Feature"), stage == 32 || stage == 33) << stage;
    }
}

TEST_F(PopupHostTest, TheDimGoesWithTheLastPopupClosedByItsButton)
{
    TutorialManager::setTutorialStage(1000);
    auto* feature = named(root, "Feature")->findChild<BasePopup*>();
    host->ShowPopup(named(root, "Feature"));
    host->showInfoLarge("caption", "message");
    // No time is played in this test, so the toast is still up at the last check, and the dim has
    // to go all the same.
    host->ShowInfoPopup("a toast", "does not hold the dim");
    // The popups share one dim. Closing one may hide it only when no other popup is open, which is
    // why the order of these two closings matters.
    feature->ClosePopup();
    EXPECT_TRUE(activeSelf("Back")) << "the large info popup is still open over it";
    named(root, "InfoLarge")->findChild<BasePopup*>()->ClosePopup();
    EXPECT_FALSE(activeSelf("Back"));
}

TEST_F(PopupHostTest, TheBubbleIsPushedInsideAndItsArrowStillPoints)
{
    auto* bubble = root->findChild<MiniExplanationPopup*>();
    struct Case
    {
        double x, bubbleX, arrow;
    };
    // In each row bubbleX + arrow = x. At 400 the bubble stops at 250 and the arrow makes up the
    // other 150; -400 mirrors this; at 100 the bubble fits where it is and the arrow stays in its
    // middle.
    for (const Case& c : {Case{400, 250, 150}, Case{-400, -250, -150}, Case{100, 100, 0}}) {
        // The bubble is still open from the row before, so each call must also replace the earlier
        // position and arrow.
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
    // The scene sets no such popup on the host. It has to notice this before it shows the dim, or
    // the player would face a dim with nothing on it.
    host->ShowWelcomeBackScreenPopup();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "Please add WelcomeBackScreen to other popups and in this script!");
    EXPECT_FALSE(activeSelf("Back"));
}

TEST_F(PopupHostTest, TheBannersOpenWithTheirTextAndCloseByThemselves)
{
    QQuickItem* stage = named(root, "Stage");
    QQuickItem* boss = named(root, "Boss");
    host->toggleStagePopup("STAGE 3");
    EXPECT_TRUE(activeSelf("Stage"));
    EXPECT_EQ(stage->property("text").toString(), "STAGE 3");
    EXPECT_EQ(stage->property("opened").toInt(), 1);
    host->onClick();
    EXPECT_TRUE(activeSelf("Stage")) << "close-all is for the popups";
    // Uses the host's own constant with a small margin, so a change of the banner's length needs
    // no change here.
    playSeconds(PopupScript::stageBannerSeconds + 0.1);
    EXPECT_FALSE(activeSelf("Stage"));

    host->toggleStagePopup("STAGE 4");
    // No time has passed since the banner opened, so only the empty text can have hidden it.
    host->toggleStagePopup("");
    EXPECT_FALSE(activeSelf("Stage")) << "an empty text hides it at once";

    // The second argument is the one that reaches the banner as modCount.
    host->toggleBossPopup(0, 4);
    EXPECT_TRUE(activeSelf("Boss"));
    EXPECT_EQ(boss->property("modCount").toInt(), 4);
    EXPECT_EQ(boss->property("opened").toInt(), 1);
    playSeconds(PopupScript::bossBannerSeconds + 0.1);
    EXPECT_FALSE(activeSelf("Boss"));
}

TEST_F(PopupHostTest, ASkillsInformationNamesTheHerosNumbersAsTheyStand)
{
    Config::prefabRefs = PrefabReferences::load("config/PrefabReferences");
    // The tables are static and parsing fills them in place, so each is emptied first to keep out
    // rows from an earlier test.
    ConfigParser::props = {};
    ConfigParser::parse(ConfigParser::props, "config/properties", ';');
    ConfigParser::skills = {};
    ConfigParser::parse(ConfigParser::skills, "config/skills", ';');
    Hero* arthur = Hero::MakeHero("Arthur", 0, 1, {0, 0, -1, -1, -1, -1}, root);
    ASSERT_NE(arthur, nullptr);
    Unit::playerHeroes = {arthur};
    // Slot 1 is selected and holds 1; the popup then has to speak of arthur, the one hero the
    // player has.
    HeroesSelectionScript::heroSelectionSlots = {0, 1, -1, -1, -1, -1};
    HeroesSelectionScript::selectedSlot = 1;
    const auto& skills = arthur->skills();
    // Formats the expected numbers with the game's own function, so the test checks which value is
    // shown and not how it is rounded.
    const auto text = [](double value) { return QString::fromStdString(rules::Util::valToText2(value)); };
    QHash<QString, QString> labels;
    // Only the first three skills get labels. The fourth is left without them on purpose, for the
    // failing call at the end.
    for (int i = 0; i < 3; ++i) {
        std::string name = skills[static_cast<std::size_t>(i)]->skillName;
        // Label keys hold the skill's name in lower case without spaces: a name like "Two Words"
        // gives "heroes.arthur.twowords". The lambda takes an unsigned char because tolower is
        // undefined for negative values other than EOF.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::erase(name, ' ');
        labels.insert(QString::fromStdString("heroes.arthur." + name), QStringLiteral("Skill %1").arg(i));
        // The description consists of placeholders alone, so the text shown reveals which number
        // went into which place.
        labels.insert(QString::fromStdString(skills[static_cast<std::size_t>(i)]->descPopup),
                      i < 2 ? "{0}" : "{0}|{1}|{2}");
    }
    engine::Localizer::instance().setLabels(labels);

    struct Case
    {
        int skill;
        QString description;
    };
    // Skill 0 must show the hero's damage, skill 1 the maximum health and skill 2 its own x, y and
    // z, in that order.
    const Case cases[] = {
        {0, text(arthur->Damage())},
        {1, text(arthur->MaxHealth())},
        {2, text(skills[2]->x) + "|" + text(skills[2]->y) + "|" + text(skills[2]->z)},
    };
    QQuickItem* popup = named(root, "Skills Popup Panel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        // Closes the popup of the round before, so that the checks below prove this call opened
        // it.
        host->onClick();
        host->showSkillsPopup(c.skill);
        EXPECT_TRUE(activeSelf("Skills Popup Panel"));
        EXPECT_TRUE(activeSelf("Back")) << "a tap beside it closes it";
        // The title's content is the label's key, while the description below holds text with its
        // numbers filled in.
        EXPECT_EQ(named(popup, "Skills Popup Title")->property("content").toString(),
                  QStringLiteral("heroes.arthur.") +
                      QString::fromStdString(skills[static_cast<std::size_t>(c.skill)]->skillName)
                          .toLower()
                          .remove(' '));
        // Only the start is compared, so further text may follow the numbers.
        EXPECT_TRUE(named(popup, "Skills Popup Description")
                        ->property("content")
                        .toString()
                        .startsWith(c.description));
    }

    // A skill without its labels opens nothing.
    host->onClick();
    // The exception has to come before anything is switched on, as the next two checks show.
    EXPECT_THROW(host->showSkillsPopup(3), std::runtime_error);
    EXPECT_FALSE(activeSelf("Skills Popup Panel"));
    EXPECT_FALSE(activeSelf("Back"));

    // Labels, heroes and slots are static and would reach the next test. The hero list holds a
    // bare pointer, so it is emptied before TearDown destroys the scene.
    engine::Localizer::instance().setLabels({});
    Unit::playerHeroes.clear();
    HeroesSelectionScript::ResetOnRestart();
}
