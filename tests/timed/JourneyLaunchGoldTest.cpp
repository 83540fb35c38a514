// A journey's launch from the journeys panel: the state report goes first and "StartJourney" only
// while both the gold at hand and the gold that report told the service pay the fee, which the
// service takes from the gold it holds. Gold fallen between the tap and the report's answer (an
// eclipse's end, a welcome-back collect, another purchase) ends in the shortage said as at the tap,
// never in a journey paid as far as the gold goes. The navigation bar stays deaf while the launch
// waits, whatever else lets go of it meanwhile.

#include "JourneysPanelFixture.h"

#include "Config.h"
#include "Globals.h"
#include "HeldBalances.h"
#include "Journey.h"
#include "JourneyBook.h"
#include "JourneysPanelScript.h"
#include "MissionManager.h"
#include "Missions.h"
#include "NavigationScript.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "PopupScript.h"
#include "TutorialManager.h"
#include "WireNumbers.h"
#include "backend/GoldPurchaseChecks.h"
#include "frame/scene/PopupHostScene.h"

#include <optional>

namespace {

class JourneyLaunchGoldTest : public JourneysPanelFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        Config::parseJourneys();
        Globals::heroes = {{{"Type", "Merlin"}, {"Phase", 1}, {"StarLvl", 1}},
                           {{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 2}}};
        JourneyBook::load(nlohmann::ordered_json(), 1);
        root = build("Node {\n    width: 750; height: 1334\n" + popupHostScene() +
                     "    JourneysPanel { objectName: \"journeys\" }\n}");
        engine::Loop::instance().frame();
        // The service as the real one keeps gold: what the latest report said, less the fees.
        service.answer = [this](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            if (r.eventKey == "Ping") {
                hearReport(r, serviceGold, goldWhileReported);
            } else if (r.eventKey == "StartJourney") {
                if (refuseStart) {
                    a.scriptData = refusal("NotEnoughMoney");
                    return a;
                }
                goldWhileReported.reset();
                feePaid = std::min(serviceGold, fee);
                serviceGold -= feePaid;
                a.scriptData = {{"Journey", {{"Rewards", platform::Record::array()}}}};
            }
            return a;
        };
    }
    // The journey that the panel expands first: the first of the table the owned heroes may go on.
    static Journey firstOffered()
    {
        for (int id = 1;; ++id) {
            if (JourneyBook::isUnavailable(id)) continue;
            Journey j(id);
            const bool heroOwned = j.affectedHero == "Global" || JourneyBook::owns(j.affectedHero);
            if (heroOwned && rules::meetsRequirements(j.requirements, JourneyBook::ownedHeroes())) return j;
        }
    }
    // The first journeys cost nothing: done, they leave one with a fee first on offer, shown with
    // the panel open; `fee` is its fee.
    Journey openOnAJourneyWithAFee()
    {
        while (firstOffered().cost < 1)
            JourneyBook::unavailableJourneys.push_back(firstOffered().id);
        root->findChild<QQuickItem*>(QStringLiteral("journeys"))->setProperty("active", true);
        engine::Loop::instance().frame();
        const Journey first = firstOffered();
        fee = first.cost;
        return first;
    }
    // The game scene as far as a launch reaches, made anew as a start does: the bar with its journeys
    // panel, open, over the popup host. What the scene before it asked is now a gone scene's.
    JourneysPanelScript* openInANewScene(const std::string& more = {})
    {
        if (root) engine::Loop::instance().destroyNow(root);
        HeldBalances::clear();
        root = build(
            "Node {\n    width: 750; height: 1334\n    WorldCamera {}\n"
            "    NavigationBar { popupScript: popups; contentTop: 90; stagePopup: stage; bossPopup: boss }\n"
            "    Node { id: stage }\n    Node { id: boss }\n" +
            more + popupHostScene() + "}");
        engine::Loop::instance().frame();
        NavigationScript::instance()->onBuffsClick();
        engine::Loop::instance().frame();
        return root->findChild<QObject*>(QStringLiteral("BuffsPanel"))
            ->property("script")
            .value<JourneysPanelScript*>();
    }
    static bool barFree() { return NavigationScript::instance()->IsInteractable; }
    // The first tap seats the party the automatic pick finds, the next one launches.
    static void launchFirst(JourneysPanelScript* script)
    {
        script->onJourneyActionBtnClick();
        if (barFree()) script->onJourneyActionBtnClick();
    }
    // Plays until `count` requests have reached the service, or two seconds have gone.
    void sendOut(std::size_t count)
    {
        for (int i = 0; i < 20 && service.sent.size() < count; ++i)
            playSeconds(0.1);
    }
    double fee = 0;
    bool refuseStart = false;
    double serviceGold = 0;
    double feePaid = 0;
    std::optional<double> goldWhileReported;
};

TEST_F(JourneyLaunchGoldTest, TheJourneyStartsOnlyWithGoldTheServiceHeardOf)
{
    const std::array<FallOutcome, 3> expected{
        {{{"Ping"}, false}, {{"Ping"}, false}, {{"Ping", "Ping", "StartJourney"}, true}}};
    JourneysPanelScript* script = panel();
    ASSERT_NE(script, nullptr);
    const Journey first = openOnAJourneyWithAFee();
    const auto falls = goldFalls(fee);
    for (std::size_t i = 0; i < falls.size(); ++i) {
        const GoldFall& f = falls[i];
        const FallOutcome& c = expected[i];
        service.sent.clear();
        feePaid = 0;
        Globals::setGold(fee);
        goldWhileReported = f.whileReported;
        // The first tap seats the party the automatic pick finds, the next one launches.
        script->onJourneyActionBtnClick();
        if (NetworkClient::instance().idle()) script->onJourneyActionBtnClick();
        ASSERT_FALSE(NetworkClient::instance().idle()) << f.what;
        Globals::setGold(f.whenReportLeaves);
        settleQueue();

        EXPECT_EQ(service.sentKeys(), c.sent) << f.what;
        EXPECT_EQ(JourneyBook::isUnavailable(first.id), c.bought) << f.what;
        if (c.bought) {
            EXPECT_DOUBLE_EQ(feePaid, fee) << f.what << ": the whole fee";
        }
        expectPaidOrToldShort(c.bought, fee, "journeys.no_gold", f.what);
    }
}

// The gold is there, but a periodic report that left ahead of the start, after a level was bought,
// told the service less than the fee: the start does not go, and the player is asked to try again
// rather than left with a tap that did nothing.
TEST_F(JourneyLaunchGoldTest, GoldTheServiceHasNotHeardOfAsksToTryAgain)
{
    JourneysPanelScript* script = panel();
    ASSERT_NE(script, nullptr);
    const Journey first = openOnAJourneyWithAFee();
    Globals::setGold(fee);
    goldWhileReported = fee;
    script->onJourneyActionBtnClick();
    if (NetworkClient::instance().idle()) script->onJourneyActionBtnClick();
    while (service.sent.empty())
        playFrames(1);
    NetworkHelper::Ping();
    playFrames(1);
    ASSERT_EQ(NetworkClient::instance().waiting(), 2u);
    Globals::setGold(fee - 1);
    settleQueue();

    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "Ping"}));
    EXPECT_FALSE(JourneyBook::isUnavailable(first.id));
    EXPECT_DOUBLE_EQ(Globals::gold(), fee);
    EXPECT_EQ(lastToastTitle(), "popup.could_not_complete");
}

// A launch whose report is answered once the game scene has been made again is let go in the new
// scene, and may still end there: gone short as it leaves, refused, or started. Its ending is the
// gone scene's: it toasts nothing in the new one and leaves the new scene's bar to the launch that
// scene has on its way, which ends in its own shortage and frees it. A launch whose panel was only
// closed, in the scene that asked, says its shortage and frees the bar.
TEST_F(JourneyLaunchGoldTest, ALaunchEndingAfterTheSceneWentLeavesTheNewSceneAlone)
{
    enum class Ending
    {
        shortAsItLeaves,
        refused,
        started
    };
    struct Case
    {
        const char* what;
        bool sceneGoes;
        Ending ending;
    };
    for (const Case& c : {Case{"scene gone, short as it leaves", true, Ending::shortAsItLeaves},
                          Case{"scene gone, refused", true, Ending::refused},
                          Case{"scene gone, started", true, Ending::started},
                          Case{"panel closed, short as it leaves", false, Ending::shortAsItLeaves}}) {
        JourneyBook::load(nlohmann::ordered_json(), 1);
        while (firstOffered().cost < 1)
            JourneyBook::unavailableJourneys.push_back(firstOffered().id);
        const Journey first = firstOffered();
        fee = first.cost;
        refuseStart = c.ending == Ending::refused;
        service.sent.clear();
        service.held.clear();
        service.silent = true;
        Globals::setGold(fee);
        launchFirst(openInANewScene());
        sendOut(1);
        ASSERT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping"})) << c.what;
        ASSERT_FALSE(barFree()) << c.what;
        if (c.sceneGoes) {
            launchFirst(openInANewScene());
            ASSERT_FALSE(barFree()) << c.what << ": the new scene's launch holds its bar";
            sendOut(2);
            ASSERT_EQ(service.held.size(), 2u) << c.what;
        } else {
            NavigationScript::instance()->CloseAllPanels();
        }
        // The start goes into the queue at once, and the gold may fall before it leaves.
        service.silent = false;
        service.held.front()({});
        service.held.erase(service.held.begin());
        if (c.ending == Ending::shortAsItLeaves) Globals::setGold(fee - 1);
        playSeconds(1);

        EXPECT_EQ(JourneyBook::isUnavailable(first.id), c.ending == Ending::started) << c.what;
        if (!c.sceneGoes) {
            EXPECT_EQ(lastToastTitle(), "journeys.no_gold") << c.what;
            EXPECT_TRUE(barFree()) << c.what;
            continue;
        }
        EXPECT_EQ(lastToastTitle(), "") << c.what << ": the gone scene's shortage";
        EXPECT_FALSE(barFree()) << c.what << ": the new scene's launch still holds its bar";
        // The new scene's own launch, its report answered with the gold short now.
        Globals::setGold(fee - 1);
        service.held.front()({});
        service.held.clear();
        settleQueue();
        EXPECT_EQ(lastToastTitle(), "journeys.no_gold") << c.what;
        EXPECT_TRUE(barFree()) << c.what;
    }
}

// The lesson's journey costs the player nothing, whatever the table asks for it.
TEST_F(JourneyLaunchGoldTest, TheLessonsJourneyTakesNoGold)
{
    JourneysPanelScript* script = panel();
    ASSERT_NE(script, nullptr);
    while (firstOffered().cost < 1)
        JourneyBook::unavailableJourneys.push_back(firstOffered().id);
    const int stageBefore = TutorialManager::tutorialStage();
    TutorialManager::setTutorialStage(JourneysPanelScript::tutorialLaunchStage);
    root->findChild<QQuickItem*>(QStringLiteral("journeys"))->setProperty("active", true);
    engine::Loop::instance().frame();
    const Journey first = firstOffered();
    fee = first.cost;
    Globals::setGold(fee - 1);
    script->onJourneyActionBtnClick();
    if (NetworkClient::instance().idle()) script->onJourneyActionBtnClick();
    settleQueue();

    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "StartJourney"}));
    EXPECT_TRUE(JourneyBook::isUnavailable(first.id));
    EXPECT_DOUBLE_EQ(Globals::gold(), fee - 1);
    TutorialManager::setTutorialStage(stageBefore);
}

} // namespace

// The bar is held by a launch and by a mission's collect at once, each for itself: the collect
// ending first leaves the bar deaf while the launch waits for its start, and the start frees it.
TEST_F(JourneyLaunchGoldTest, ACollectEndingLeavesTheBarHeldByALaunch)
{
    Missions::parse();
    Mission ready;
    ready.id = 1;
    ready.type = Mission::Daily;
    ready.progress = ready.progressMax;
    ready.reward = Mission::Reward{"10", "", std::nullopt};
    MissionManager::state().ongoing = {ready};
    const Journey first = firstOffered();
    fee = first.cost;
    Globals::setGold(fee);
    service.silent = true;
    launchFirst(openInANewScene("    MissionsPanel { objectName: \"missions\"; active: true }\n"));
    sendOut(1);
    MissionManager::collect(Mission::Daily, ready.id);
    playFrames(1);
    ASSERT_TRUE(MissionManager::collecting());
    ASSERT_FALSE(barFree());
    // The report's answer queues the start behind the collect's merge, which goes out.
    service.held.front()({});
    service.held.erase(service.held.begin());
    sendOut(2);
    ASSERT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "MergeMissionReward"}));
    service.held.front()({});
    service.held.erase(service.held.begin());
    playSeconds(0.5);
    ASSERT_FALSE(MissionManager::collecting());
    EXPECT_FALSE(barFree()) << "the launch still waits for its start";

    service.silent = false;
    settleQueue();
    EXPECT_TRUE(JourneyBook::isUnavailable(first.id));
    EXPECT_TRUE(barFree());
    MissionManager::forget();
}
