// Store purchases on their way to the service: one waits while the service is away and goes as
// soon as it is back; one whose answer an outage lost, that went unanswered too long or that the
// service itself failed goes again; the first answer settles it, and a ruling of the server ends
// it with a failure. A transaction counted once is known as counted at every later start.

#include "StoreHandovers.h"

#include "../frame/TempPreferences.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class StoreHandoversTest : public ::testing::Test
{
protected:
    bool up = true;
    double now = 100;
    StoreHandovers handovers{[this] { return up; }, [this] { return now; }};
    // The guard of each send, in order.
    std::vector<StoreHandovers::Guard> sends;

    void buy(const std::string& transaction = "t1")
    {
        handovers.handOver({"gems_pouch", transaction, "r"},
                           [this](const platform::StorePurchase&, const StoreHandovers::Guard& guard) {
                               sends.push_back(guard);
                           });
    }
    void pass(double seconds)
    {
        now += seconds;
        handovers.check();
    }
};

TEST_F(StoreHandoversTest, APurchaseWaitsForTheServiceAndGoesOnceWhenItIsBack)
{
    up = false;
    buy();
    pass(1);
    EXPECT_TRUE(sends.empty());
    up = true;
    pass(1);
    pass(1);
    ASSERT_EQ(sends.size(), 1u);
    // The store hands the same purchase over again while it is on its way: nothing more goes.
    buy();
    EXPECT_EQ(sends.size(), 1u);
    EXPECT_TRUE(sends[0].settle());
    EXPECT_FALSE(handovers.handingOver("t1"));
}

TEST_F(StoreHandoversTest, ALostAnswerGoesAgainAndTheFirstAnswerHeardSettles)
{
    buy();
    // An outage loses the answer on its way.
    up = false;
    pass(1);
    up = true;
    pass(1);
    // Unheard for too long, it goes once more.
    pass(StoreHandovers::unansweredSeconds + 1);
    ASSERT_EQ(sends.size(), 3u);
    EXPECT_TRUE(sends[2].settle());
    EXPECT_FALSE(sends[0].settle());
    EXPECT_FALSE(sends[1].settle());
    pass(StoreHandovers::unansweredSeconds + 1);
    EXPECT_EQ(sends.size(), 3u);
}

TEST_F(StoreHandoversTest, AFailureOfTheServiceGoesAgainAndARulingOfTheServerEndsIt)
{
    struct Case
    {
        const char* error;
        bool sentAgain;
    };
    for (const Case& c : {Case{R"({"Code":"Refused","Message":"The service refused the request."})", true},
                          Case{"Not connected", true}, Case{"UnknownProduct", false}}) {
        SCOPED_TRACE(c.error);
        handovers.clear();
        sends.clear();
        int failures = 0;
        buy();
        ASSERT_EQ(sends.size(), 1u);
        sends[0].failure([&](const std::string&) { ++failures; })(c.error);
        pass(1);
        pass(StoreHandovers::afterFailureSeconds);
        EXPECT_EQ(sends.size(), c.sentAgain ? 2u : 1u);
        EXPECT_EQ(failures, c.sentAgain ? 0 : 1);
        EXPECT_EQ(handovers.handingOver("t1"), c.sentAgain);
    }
}

TEST_F(StoreHandoversTest, AnAnswerAfterTheHandoversWereForgottenReachesNobody)
{
    buy();
    buy("t2");
    handovers.clear();
    int failures = 0;
    EXPECT_FALSE(sends[0].settle());
    sends[1].failure([&](const std::string&) { ++failures; })("UnknownProduct");
    EXPECT_EQ(failures, 0);
}

// A store that lost the game's confirmation hands the purchase over again at the next start: its
// transaction is known as counted there, and the record keeps the latest ones only.
TEST(CountedPurchasesTest, ATransactionCountedOnceIsKnownAtTheNextStart)
{
    TempPreferences prefs;
    EXPECT_FALSE(CountedPurchases::counted("t1"));
    CountedPurchases::note("t1");
    CountedPurchases::note("t1");
    prefs.reopen();
    EXPECT_TRUE(CountedPurchases::counted("t1"));
    EXPECT_FALSE(CountedPurchases::counted("t2"));

    for (std::size_t i = 0; i < CountedPurchases::kept; ++i)
        CountedPurchases::note("later" + std::to_string(i));
    EXPECT_FALSE(CountedPurchases::counted("t1")) << "the oldest gives way";
    EXPECT_TRUE(CountedPurchases::counted("later0"));
}

} // namespace
