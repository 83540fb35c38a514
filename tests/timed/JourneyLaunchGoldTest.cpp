// A journey's launch from the journeys panel: the state report goes first and "StartJourney" only
// while both the gold at hand and the gold that report told the service pay the fee, which the
// service takes from the gold it holds. Gold fallen between the tap and the report's answer (an
// eclipse's end, a welcome-back collect, another purchase) ends in the shortage said as at the tap,
// never in a journey paid as far as the gold goes.

#include "JourneysPanelFixture.h"

#include "Config.h"
#include "Globals.h"
#include "Journey.h"
#include "JourneyBook.h"
#include "JourneysPanelScript.h"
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
    double fee = 0;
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
