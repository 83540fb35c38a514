// A building's rank-up: the state report goes first and the rank-up only once it is answered, and
// only while both the balance and the gold that report carried pay for it; a success takes the
// price, counts the rank-up and reports the purchase; a refusal offers the shortage only when the
// balance has gone short, and every failure, the report's too, frees the building.

#include "AnalyticsManager.h"
#include "BuildingFixture.h"
#include "Globals.h"
#include "GoldFalls.h"
#include "HeldBalances.h"
#include "NetworkClient.h"
#include "NetworkHelper.h"
#include "ResourceBuildingManager.h"
#include "TestClock.h"
#include "WireNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using M = ResourceBuildingManager;
constexpr int goldMine = 1;

class BuildingRankUpTest : public BuildingFixture
{
protected:
    void SetUp() override
    {
        BuildingFixture::SetUp();
        Globals::setUserProperties({});
        service.answer = [this](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            // The balance as it stands once the report has left: fallen or earned back meanwhile.
            if (r.eventKey == "Ping" && goldWhileReported) Globals::setGold(*goldWhileReported);
            if (auto found = refusals.find(r.eventKey); found != refusals.end()) {
                a.scriptData = refusal(found->second);
                // The balance the game had when the refusal came.
                if (spentMeanwhile) Globals::setGold(Globals::gold() - spentMeanwhile);
            }
            return a;
        };
        M::applyMapAnswer(
            {{{"Id", goldMine}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
        price = M::GetUpgradePrice(goldMine);
        ASSERT_EQ(M::GetUpgradeCurrency(goldMine), "Gold");
        Globals::setGold(price);
    }
    // Asks for the rank-up and plays until every request is answered; returns the failure text.
    std::optional<std::string> upgrade()
    {
        std::optional<std::string> failure;
        succeeded = false;
        M::Upgrade(
            goldMine, [this] { succeeded = true; }, [&](const std::string& e) { failure = e; });
        settleQueue();
        return failure;
    }

    // Asks for the rank-up and, once its report has left, queues `reports` periodic reports behind it;
    // the rank-up's failure, if any, comes to `failure`.
    void upgradeWithReportsBehind(std::optional<std::string>& failure, int reports)
    {
        succeeded = false;
        M::Upgrade(
            goldMine, [this] { succeeded = true; }, [&failure](const std::string& e) { failure = e; });
        while (service.sent.empty())
            playFrames(1);
        for (int i = 0; i < reports; ++i)
            NetworkHelper::Ping();
    }

    std::map<std::string, const char*> refusals;
    double spentMeanwhile = 0;
    std::optional<double> goldWhileReported;
    double price = 0;
    bool succeeded = false;
};

TEST_F(BuildingRankUpTest, TheReportGoesFirstAndASuccessIsCountedAndReported)
{
    const int reported = AnalyticsManager::sentCounts()["purchase_item"].get<int>();
    EXPECT_EQ(upgrade(), std::nullopt);
    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "BuildingUpgrade"}));
    EXPECT_EQ(service.sent[1].attributes, (platform::Record{{"Id", goldMine}}));
    EXPECT_TRUE(succeeded);
    EXPECT_DOUBLE_EQ(Globals::gold(), 0);
    EXPECT_EQ(M::GetBuildingState(goldMine), ResourceBuildingState::Upgrading);
    const auto& session = Globals::userProperties().sessionUserProperties;
    EXPECT_EQ(session.player_total_rankups_worldmap, 1);
    EXPECT_EQ(session.player_current_rankups_worldmap, 1);
    const auto& purchase = Globals::userProperties().purchaseProperties;
    EXPECT_EQ(purchase.item_id, "worldmap.rankup.1");
    EXPECT_EQ(purchase.item_category, "worldmap.rankup");
    EXPECT_EQ(purchase.virtual_currency, "Gold");
    EXPECT_DOUBLE_EQ(purchase.virtual_amount, price);
    EXPECT_EQ(AnalyticsManager::sentCounts()["purchase_item"].get<int>(), reported + 1);
}

TEST_F(BuildingRankUpTest, FailuresFreeTheBuildingAndOfferTheShortageOnlyWhenItIsReal)
{
    struct Case
    {
        const char* refused;
        double spentMeanwhile;
        std::vector<std::string> sent;
        std::string failure;
    };
    for (const Case& c : {Case{"BuildingUpgrade", 1, {"Ping", "BuildingUpgrade"}, "NotEnoughMoney"},
                          Case{"BuildingUpgrade", 0, {"Ping", "BuildingUpgrade"}, "NotEnoughGold"},
                          Case{"Ping", 0, {"Ping"}, "NotAllowed"}}) {
        service.sent.clear();
        refusals = {{c.refused, c.refused == std::string("Ping") ? "NotAllowed" : "NotEnoughGold"}};
        spentMeanwhile = c.spentMeanwhile;
        Globals::setGold(price);
        EXPECT_EQ(upgrade(), c.failure) << c.refused << c.spentMeanwhile;
        EXPECT_EQ(service.sentKeys(), c.sent);
        EXPECT_FALSE(succeeded);
        EXPECT_FALSE(M::busy(goldMine)) << "the building takes the next tap";
        EXPECT_EQ(M::GetBuildingState(goldMine), ResourceBuildingState::Generating);
        EXPECT_EQ(Globals::userProperties().sessionUserProperties.player_total_rankups_worldmap, 0);
    }

    // Short at the tap: nothing is sent.
    service.sent.clear();
    Globals::setGold(price - 1);
    EXPECT_EQ(upgrade(), "NotEnoughMoney");
    EXPECT_TRUE(service.sent.empty());
}

// A building's request on its way as the game scene is made again, whose download went ahead
// without it: it keeps its building from sending another while it is out, and once it is
// answered, late, the new scene's map takes the building's tap, though the answer tells nobody.
TEST_F(BuildingRankUpTest, ARequestOfAGoneSceneFreesItsBuildingOnceAnswered)
{
    M::applyMapAnswer(
        {{{"Id", goldMine}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 100}}});
    service.silent = true;
    M::Collect(goldMine, nullptr);
    while (service.sent.empty())
        playFrames(1);
    ASSERT_EQ(service.sentKeys(), (std::vector<std::string>{"BuildingCollect"}));
    ASSERT_TRUE(M::busy(goldMine));
    M::Restart();
    HeldBalances::clear();
    NetworkClient::instance().deliverBeforeDownload([] {});
    playSeconds(NetworkClient::downloadWaitSeconds + 1);
    EXPECT_TRUE(M::busy(goldMine)) << "its request is still out";

    service.held.back()(platform::ServiceAnswer{});
    service.held.clear();
    playFrames(1);
    ASSERT_TRUE(NetworkClient::instance().takeReadAgain()) << "the answer applies nothing of its own";
    EXPECT_FALSE(M::busy(goldMine)) << "the building's tap is the new scene's";
}

// A rank-up tapped just before the game scene is made again: its report, still waiting in the
// queue, leaves after the new scene's download, and the rank-up it lets go is the new scene's
// request. The building stays marked while that rank-up is out, so that no second one goes.
TEST_F(BuildingRankUpTest, ARankUpLetGoAfterTheSceneWentKeepsItsBuildingBusyWhileOut)
{
    service.silent = true;
    M::Upgrade(goldMine, nullptr, nullptr);
    ASSERT_TRUE(service.sent.empty()) << "the report waits in the queue";
    M::Restart();
    HeldBalances::clear();
    NetworkClient::instance().deliverBeforeDownload([] {});
    const auto sendsOf = [this](const char* key) {
        const std::vector<std::string> sent = service.sentKeys();
        return std::count(sent.begin(), sent.end(), key);
    };
    for (int frame = 0; frame < 600 && sendsOf("Ping") == 0; ++frame)
        playFrames(1);
    ASSERT_EQ(sendsOf("Ping"), 1);
    service.held.back()(platform::ServiceAnswer{});
    service.held.clear();
    for (int frame = 0; frame < 600 && sendsOf("BuildingUpgrade") == 0; ++frame)
        playFrames(1);
    ASSERT_EQ(sendsOf("BuildingUpgrade"), 1);
    EXPECT_TRUE(M::busy(goldMine)) << "its rank-up is out";

    service.held.back()(platform::ServiceAnswer{});
    service.held.clear();
    playFrames(1);
    EXPECT_FALSE(M::busy(goldMine));
}

// A rank-up whose report is answered once the game scene has been made again, with the gold now
// short of the price: the gone scene's shortage is told to nobody, and the new scene's map takes
// the building's tap all the same, its mark being the gone scene's.
TEST_F(BuildingRankUpTest, ARankUpGoneShortAfterTheSceneWentFreesItsBuildingUntold)
{
    service.silent = true;
    std::optional<std::string> failure;
    M::Upgrade(goldMine, nullptr, [&failure](const std::string& e) { failure = e; });
    while (service.sent.empty())
        playFrames(1);
    HeldBalances::clear();
    Globals::setGold(price - 1);
    service.held.back()(platform::ServiceAnswer{});
    service.held.clear();
    playFrames(1);
    EXPECT_EQ(failure, std::nullopt);
    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping"}));
    EXPECT_FALSE(M::busy(goldMine));
}

// The gold may fall between the tap and the report's answer (an eclipse's end takes it), before the
// report leaves or while it is out; or the report, filled after such a fall, may carry less than the
// price though the battle has earned it back by the answer. No rank-up goes that the service would
// refuse: the shortage is offered, or the service is told the balance again first.
TEST_F(BuildingRankUpTest, TheRankUpGoesOnlyWithGoldTheServiceHeardOf)
{
    struct Expected
    {
        std::vector<std::string> sent;
        std::optional<std::string> failure;
    };
    const std::array<Expected, 3> expected{{{{"Ping"}, "NotEnoughMoney"},
                                            {{"Ping"}, "NotEnoughMoney"},
                                            {{"Ping", "Ping", "BuildingUpgrade"}, {}}}};
    const auto falls = goldFalls(price);
    for (std::size_t i = 0; i < falls.size(); ++i) {
        const GoldFall& f = falls[i];
        const Expected& c = expected[i];
        service.sent.clear();
        Globals::setGold(price);
        goldWhileReported = f.whileReported;
        succeeded = false;
        std::optional<std::string> failure;
        M::Upgrade(
            goldMine, [this] { succeeded = true; }, [&](const std::string& e) { failure = e; });
        Globals::setGold(f.whenReportLeaves);
        settleQueue();
        EXPECT_EQ(failure, c.failure) << f.what;
        EXPECT_EQ(service.sentKeys(), c.sent) << f.what;
        EXPECT_EQ(succeeded, !c.failure) << f.what;
        EXPECT_FALSE(M::busy(goldMine)) << f.what;
        if (succeeded) {
            const auto& lastReport = service.sent[service.sent.size() - 2].attributes;
            EXPECT_GE(*rules::parseNumberText(lastReport["Gold"].get<std::string>()), price) << f.what;
        }
    }
}

// A report queued while the one ahead of the rank-up is out (the periodic one) leaves between that
// report's answer and the rank-up, filled as it leaves. A level bought in that moment lets it tell
// the service less gold than the price, though the battle earns it back before the rank-up leaves;
// one bought as the rank-up leaves takes the gold at hand below the price. The gold is looked at as
// the rank-up leaves, so the service never refuses it and the game never pays it with gold it spent.
TEST_F(BuildingRankUpTest, TheGoldIsLookedAtAsTheRankUpLeaves)
{
    struct Case
    {
        const char* what;
        double asTheReportLeaves;
        double onceItLeft;
        std::optional<std::string> failure;
        std::vector<std::string> sent;
    };
    const double fallen = price - 1;
    for (const Case& c :
         {Case{"bought as the report left, earned back",
               fallen,
               price,
               NetworkHelper::goldUnreported,
               {"Ping", "Ping"}},
          Case{"bought as the rank-up leaves", price, fallen, NetworkHelper::shortOfMoney, {"Ping", "Ping"}},
          Case{"nothing bought", price, price, std::nullopt, {"Ping", "Ping", "BuildingUpgrade"}}}) {
        service.sent.clear();
        double serviceGold = 0;
        service.answer = [&](const platform::ServiceRequest& r) {
            platform::ServiceAnswer a;
            if (r.eventKey == "Ping") {
                serviceGold = *rules::parseNumberText(r.attributes["Gold"].get<std::string>());
                if (service.sent.size() == 2) Globals::setGold(c.onceItLeft);
            } else if (r.eventKey == "BuildingUpgrade") {
                if (serviceGold < price) a.scriptData = refusal("NotEnoughGold");
            }
            return a;
        };
        Globals::setGold(price);
        std::optional<std::string> failure;
        upgradeWithReportsBehind(failure, 1);
        // The report's answer queues the rank-up behind the periodic report.
        playFrames(1);
        ASSERT_EQ(NetworkClient::instance().waiting(), 2u) << c.what;
        Globals::setGold(c.asTheReportLeaves);
        settleQueue();

        EXPECT_EQ(failure, c.failure) << c.what;
        EXPECT_EQ(service.sentKeys(), c.sent) << c.what;
        EXPECT_EQ(succeeded, !c.failure) << c.what;
        EXPECT_GE(Globals::gold(), 0) << c.what;
        EXPECT_FALSE(M::busy(goldMine)) << c.what;
        EXPECT_EQ(M::GetBuildingState(goldMine),
                  c.failure ? ResourceBuildingState::Generating : ResourceBuildingState::Upgrading)
            << c.what;
        M::applyMapAnswer(
            {{{"Id", goldMine}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
    }
}

// The service holds the gold of the newest report it accepted: one it refuses leaves it as it was.
// A periodic report that left after a level was bought is accepted, a second one, carrying the gold
// earned back, is refused; the rank-up behind them weighs the gold the service kept, and asks to
// try again rather than go to a refusal.
TEST_F(BuildingRankUpTest, AReportTheServiceRefusedTellsItNoGold)
{
    double serviceGold = 0;
    service.answer = [&](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        if (r.eventKey == "Ping") {
            if (service.sent.size() == 3) {
                a.scriptData = refusal("NotAllowed");
                return a;
            }
            serviceGold = *rules::parseNumberText(r.attributes["Gold"].get<std::string>());
            // Earned back before the next report leaves.
            Globals::setGold(price);
        } else if (r.eventKey == "BuildingUpgrade" && serviceGold < price) {
            a.scriptData = refusal("NotEnoughGold");
        }
        return a;
    };
    std::optional<std::string> failure;
    upgradeWithReportsBehind(failure, 2);
    playFrames(1);
    ASSERT_EQ(NetworkClient::instance().waiting(), 3u);
    Globals::setGold(price - 1);
    settleQueue();

    EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "Ping", "Ping"}));
    EXPECT_EQ(failure, NetworkHelper::goldUnreported);
    EXPECT_FALSE(succeeded);
    EXPECT_FALSE(M::busy(goldMine));
    EXPECT_EQ(M::GetBuildingState(goldMine), ResourceBuildingState::Generating);
}

// Two rank-ups tapped together: both reports are answered before either rank-up leaves, so the
// second leaves after the first has taken its price from the gold the service heard of. The battle
// earns the gold at hand back meanwhile, but the service holds only what the report told it less the
// first price: the second is not sent to a refusal.
TEST_F(BuildingRankUpTest, ASecondRankUpCountsThePriceTheFirstTook)
{
    int second = 0;
    for (int id = goldMine + 1; id < 40 && !second; ++id) {
        M::applyMapAnswer(
            {{{"Id", goldMine}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}},
             {{"Id", id}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
        if (M::GetUpgradeCurrency(id) == "Gold" && M::GetUpgradePrice(id) > 1) second = id;
    }
    ASSERT_NE(second, 0);
    const double secondPrice = M::GetUpgradePrice(second);
    double serviceGold = 0;
    std::vector<std::string> refused;
    service.answer = [&](const platform::ServiceRequest& r) {
        platform::ServiceAnswer a;
        if (r.eventKey == "Ping") {
            serviceGold = *rules::parseNumberText(r.attributes["Gold"].get<std::string>());
        } else if (r.eventKey == "BuildingUpgrade") {
            const double asked = r.attributes["Id"] == goldMine ? price : secondPrice;
            if (serviceGold < asked) {
                a.scriptData = refusal("NotEnoughGold");
                refused.push_back(r.attributes["Id"].dump());
            } else {
                serviceGold -= asked;
            }
            // Earned in the fight meanwhile: enough at hand for the second once the first is paid.
            Globals::setGold(Globals::gold() + 1);
        }
        return a;
    };
    Globals::setGold(price + secondPrice - 1);
    std::optional<std::string> firstFailure;
    std::optional<std::string> secondFailure;
    M::Upgrade(goldMine, nullptr, [&](const std::string& e) { firstFailure = e; });
    M::Upgrade(second, nullptr, [&](const std::string& e) { secondFailure = e; });
    settleQueue();

    EXPECT_EQ(firstFailure, std::nullopt);
    EXPECT_EQ(secondFailure, NetworkHelper::goldUnreported);
    EXPECT_EQ(refused, std::vector<std::string>{});
    EXPECT_EQ(M::GetBuildingState(goldMine), ResourceBuildingState::Upgrading);
    EXPECT_EQ(M::GetBuildingState(second), ResourceBuildingState::Generating);
    EXPECT_FALSE(M::busy(second));
}

} // namespace

// A building paid in mana, dust or gems holds its price from the moment its rank-up is queued, so
// that a second purchase counts it spent; the rank-up's own look at the balance as it leaves must not
// count it twice.
TEST_F(BuildingRankUpTest, ARankUpPaidInManaDustOrGemsGoesWithJustItsPrice)
{
    struct Case
    {
        int id;
        const char* currency;
    };
    for (const Case& c : {Case{3, "Mana"}, Case{5, "Dust"}, Case{9, "Gems"}}) {
        service.sent.clear();
        M::applyMapAnswer(
            {{{"Id", c.id}, {"Level", 1}, {"UpgradeTimePassed", 0}, {"GeneratedResources", 0}}});
        ASSERT_EQ(M::GetUpgradeCurrency(c.id), c.currency);
        const double cost = M::GetUpgradePrice(c.id);
        Globals::setMana(cost);
        Globals::setDust(cost);
        // A mana price lies far beyond the gems' range: the gems that cover it are as many as
        // there can be.
        Globals::setGem(static_cast<int>(std::min(std::ceil(cost), double{std::numeric_limits<int>::max()})));
        std::optional<std::string> failure;
        succeeded = false;
        M::Upgrade(
            c.id, [this] { succeeded = true; }, [&](const std::string& e) { failure = e; });
        settleQueue();
        EXPECT_EQ(failure, std::nullopt) << c.currency;
        EXPECT_TRUE(succeeded) << c.currency;
        EXPECT_EQ(service.sentKeys(), (std::vector<std::string>{"Ping", "BuildingUpgrade"})) << c.currency;
        EXPECT_EQ(M::GetBuildingState(c.id), ResourceBuildingState::Upgrading) << c.currency;
    }
}
