// The active skill's charges as the state report gives them: the service counts them from the
// reports and takes one off at each cast it hears of, so a report must neither spend a cast that
// has not reached it yet nor leave a recharge untold until a cast finds no charge.

#include "ServedBattleFixture.h"
#include "TestClock.h"

#include "Globals.h"
#include "Hero.h"
#include "HeroSkills.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"

#include <algorithm>
#include <optional>

namespace {

using Record = platform::Record;

class ChargeReportTest : public ServedBattleFixture
{
protected:
    void SetUp() override
    {
        ServedBattleFixture::SetUp();
        arthur = fieldArthur();
        arthur->UpdateActiveSkillCharges(2, 2, 0);
    }

    static Record slotsIn(const Record& report)
    {
        for (const Record& hero : report.at("Heroes"))
            if (hero.at("Type") == "Arthur") return hero.at("Skills").at(2).at("Slots");
        return nullptr;
    }
    static Record slotsReported()
    {
        const std::optional<Record> report = NetworkHelper::fillReport();
        return report ? slotsIn(*report) : Record();
    }
    // Arthur's active skill with every charge spent, two seconds from its recharge.
    Skill3* spentActive()
    {
        Skill3* active = arthur->activeSkill();
        active->castsRemaining = 0;
        active->cooldown = 2;
        active->enabled = true;
        active->updateActiveSkillButton();
        return active;
    }
    // The service's own refusal, which never reaches the server.
    static platform::ServiceAnswer refusedByTheService()
    {
        platform::ServiceAnswer refused;
        refused.error = Record{{"Code", "Refused"}, {"Message", "the service refused the request"}};
        return refused;
    }
    // The service refuses the next `count` state reports and answers everything else.
    void refuseReports(int count)
    {
        service.answer = [count](const platform::ServiceRequest& r) mutable {
            return r.eventKey == "Ping" && count-- > 0 ? refusedByTheService() : platform::ServiceAnswer{};
        };
    }
    // Arthur's charges come back while the service refuses the report that tells it; then it
    // answers again.
    void rechargeWhileReportsAreRefused()
    {
        Skill3* active = spentActive();
        refuseReports(1000);
        playSeconds(4);
        ASSERT_EQ(active->castsRemaining, 2);
        refuseReports(0);
    }
    // A tap on the skill's button, as the fight takes it.
    void cast()
    {
        arthur->activeSkill()->castsRemaining -= 1;
        NetworkHelper::ActiveSkillCast("Arthur", nullptr, nullptr);
    }
    // A cast of charges the service has not heard of: they go out first, full, in a report of their
    // own, and the cast behind it.
    void expectFullChargesReportedAheadOfACast(int seconds, const char* why)
    {
        cast();
        playSeconds(seconds);
        ASSERT_GE(service.sent.size(), 2u);
        EXPECT_EQ(service.sent[0].eventKey, "Ping") << why;
        EXPECT_EQ(slotsIn(service.sent[0].attributes), Record::array({true, true}));
        EXPECT_EQ(service.sent[1].eventKey, "ActiveSkillCast");
    }

    Hero* arthur = nullptr;
};

TEST_F(ChargeReportTest, AReportCountsTheChargeOfACastStillInTheQueue)
{
    cast();
    EXPECT_EQ(slotsReported(), Record::array({true, true})) << "the cast has not left yet";
    cast();
    EXPECT_EQ(slotsReported(), Record::array({true, true})) << "nor has the second";
    playSeconds(2);
    ASSERT_EQ(
        std::ranges::count(service.sent, std::string("ActiveSkillCast"), &platform::ServiceRequest::eventKey),
        2);
    EXPECT_EQ(slotsReported(), Record::array({false, false})) << "both have reached the service";
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ChargeReportTest, ARechargeIsReportedAtOnce)
{
    Skill3* active = spentActive();
    playSeconds(4);
    ASSERT_EQ(active->castsRemaining, 2);
    const auto report =
        std::ranges::find(service.sent, std::string("Ping"), &platform::ServiceRequest::eventKey);
    ASSERT_NE(report, service.sent.end()) << "no report followed the recharge";
    EXPECT_EQ(slotsIn(report->attributes), Record::array({true, true}));
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(ChargeReportTest, ARechargeWhoseReportWasLostIsReportedBeforeTheNextCast)
{
    ASSERT_NO_FATAL_FAILURE(rechargeWhileReportsAreRefused());
    service.sent.clear();
    expectFullChargesReportedAheadOfACast(1, "the recharge goes first");
    // Once told, the next cast goes alone.
    service.sent.clear();
    cast();
    playSeconds(1);
    ASSERT_FALSE(service.sent.empty());
    EXPECT_EQ(service.sent[0].eventKey, "ActiveSkillCast");
}

// The service, still refusing, also refuses the report that goes ahead of the cast: the report goes
// again ahead of it until the service takes it, or the cast would reach the server with the
// recharge untold and find no charge.
TEST_F(ChargeReportTest, ARechargeReportLostAheadOfTheCastGoesAgainBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(rechargeWhileReportsAreRefused());
    refuseReports(3);
    service.sent.clear();
    cast();
    playSeconds(4);
    const std::vector<std::string> keys = service.sentKeys();
    const auto spent = std::ranges::find(keys, std::string("ActiveSkillCast"));
    ASSERT_NE(spent, keys.end());
    const auto at = static_cast<std::size_t>(spent - keys.begin());
    ASSERT_EQ(at, 4u) << "three refused reports and the one taken go first";
    EXPECT_EQ(slotsIn(service.sent[at - 1].attributes), Record::array({true, true}));
    EXPECT_FALSE(arthur->activeSkill()->rechargeUnreported) << "told at last";
}

// On a slow link the refusal of the report ahead of the cast is heard only after the cast, and a
// report filled later, have left. Going again as it was first filled, the report would reach the
// service after both: it would give back the charge that the cast spent there, and set the gold back
// to what it was before the newer report.
TEST_F(ChargeReportTest, AReportRefusedAfterTheCastLeftTellsNothingOlderThanWhatLeftSince)
{
    ASSERT_NO_FATAL_FAILURE(rechargeWhileReportsAreRefused());
    Globals::setGold(100);
    service.slowSeconds = 2;
    refuseReports(1);
    service.sent.clear();
    cast();
    NetworkHelper::Ping();
    // More behind, so the queue still holds something when the refusal is heard.
    for (int i = 0; i < 6; ++i)
        NetworkHelper::NotifyError("waiting", "");
    for (int i = 0; i < 60 && service.sent.empty(); ++i)
        playFrames(1);
    ASSERT_EQ(service.sentKeys(), std::vector<std::string>{"Ping"});
    Globals::setGold(200);
    playSeconds(8);

    bool castLeft = false;
    bool newerGoldTold = false;
    for (const platform::ServiceRequest& sent : service.sent) {
        if (sent.eventKey == "ActiveSkillCast") castLeft = true;
        if (sent.eventKey != "Ping") continue;
        const std::string gold = sent.attributes.at("Gold");
        if (castLeft) {
            EXPECT_NE(slotsIn(sent.attributes), Record::array({true, true}))
                << "a report after the cast gives back its charge";
        }
        if (newerGoldTold) {
            EXPECT_EQ(gold, "200") << "a report after a newer one sets the gold back";
        }
        newerGoldTold = newerGoldTold || gold == "200";
    }
    EXPECT_TRUE(castLeft);
    EXPECT_TRUE(newerGoldTold);
}

// A cast sent and not answered may have taken its charge off at the service, or may have been lost
// in an outage and take it once it is sent again: a report between would count it once too often.
TEST_F(ChargeReportTest, AReportLeavesOutAHeroWhoseCastIsOutUnanswered)
{
    service.silent = true;
    cast();
    playSeconds(1);
    ASSERT_EQ(
        std::ranges::count(service.sent, std::string("ActiveSkillCast"), &platform::ServiceRequest::eventKey),
        1);
    EXPECT_EQ(slotsReported(), Record()) << "Arthur stays as the service has him";
    service.silent = false;
    for (const auto& answer : service.held)
        answer(platform::ServiceAnswer{});
    service.held.clear();
    playSeconds(1);
    EXPECT_EQ(slotsReported(), Record::array({true, false})) << "answered, he is reported again";
}

// A cast sent before an outage waits to go again under its own id: the service may have taken its
// charge already, so a report filled meanwhile leaves him out as while the cast was out.
TEST_F(ChargeReportTest, AReportLeavesOutAHeroWhoseCastWaitsToGoAgain)
{
    service.silent = true;
    cast();
    playSeconds(1);
    NetworkClient::instance().resendLost();
    ASSERT_EQ(NetworkClient::instance().waiting(), 1u) << "the cast is back in the queue";
    EXPECT_EQ(slotsReported(), Record()) << "Arthur stays as the service has him";
}

// A recharge the service refused to hear, then a cast with its report ahead of it, both lost as the
// game went away long enough to start again. The next login sends them first, the report as it left
// with the charges back: filled afresh on an empty field it would tell nothing, and the cast would
// find no charge.
TEST_F(ChargeReportTest, ARechargeLostAheadOfACastAcrossAStartAgainGoesAheadOfItAsItWasSent)
{
    ASSERT_NO_FATAL_FAILURE(rechargeWhileReportsAreRefused());
    service.silent = true;
    service.sent.clear();
    cast();
    playSeconds(1.5);
    ASSERT_EQ(service.sent.size(), 2u);
    const std::vector<platform::ServiceRequest> lost = service.sent;

    // The start again: the old login is gone and the field torn down before the new login.
    NetworkClient::instance().disconnect();
    Unit::playerHeroes.clear();
    service.silent = false;
    service.sent.clear();
    NetworkClient::instance().setConnected();
    NetworkClient::instance().deliverAllNow();
    ASSERT_GE(service.sent.size(), 2u);
    EXPECT_EQ(service.sent[0].eventKey, "Ping");
    EXPECT_EQ(service.sent[0].id, lost[0].id);
    EXPECT_EQ(slotsIn(service.sent[0].attributes), Record::array({true, true}));
    EXPECT_EQ(service.sent[1].eventKey, "ActiveSkillCast");
    EXPECT_EQ(service.sent[1].id, lost[1].id);
}

// A swap asked after a cast, both queued behind the report that tells a recharge (taps while the
// service was away): the swap reaches the service after the report, so the report still counts
// the hero, or the cast would find the charge untold.
TEST_F(ChargeReportTest, AReportAheadOfAQueuedSwapStillTellsTheHerosRecharge)
{
    ASSERT_NO_FATAL_FAILURE(rechargeWhileReportsAreRefused());
    service.sent.clear();
    cast();
    arthur->Swap();
    ASSERT_TRUE(arthur->swapAsked());
    playSeconds(2);
    ASSERT_GE(service.sent.size(), 3u);
    EXPECT_EQ(service.sent[0].eventKey, "Ping");
    EXPECT_EQ(slotsIn(service.sent[0].attributes), Record::array({true, true}));
    EXPECT_EQ(service.sent[1].eventKey, "ActiveSkillCast");
    EXPECT_EQ(service.sent[2].eventKey, "HeroSwap");
}

// A hero saved with no charge left and his countdown run out (the game was closed within the second
// between the two) refills as the account is read, which the service has not heard of.
TEST_F(ChargeReportTest, ARefillOnTheAccountsDownloadIsReportedBeforeTheFirstCast)
{
    Record skills = Record::array();
    for (int k = 0; k < 6; ++k)
        skills.push_back(
            {{"Id", k}, {"Level", 0}, {"Countdown", 0}, {"Slots", Record::array({false, false})}});
    Unit::playerHeroes.clear();
    arthur = Hero::ParseHero({{"Type", "Arthur"}, {"Phase", 1}, {"StarLvl", 1}, {"Skills", skills}}, field);
    ASSERT_NE(arthur, nullptr);
    Unit::playerHeroes.emplace_back(arthur);
    ASSERT_EQ(arthur->activeSkill()->castsRemaining, 2);
    expectFullChargesReportedAheadOfACast(3, "the refill goes first");
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
