// Store purchases on the server: a transaction pays its product's gems once, however often it is
// delivered, a repeat lists the goods again only while no account download has shown them, and a
// product the store does not sell is refused.

#include "ServerFixture.h"

namespace servertest {
namespace {

class StorePurchaseTest : public ServerTest
{
protected:
    server::Answer buy(server::Server& s, const std::string& product, const std::string& transaction)
    {
        return s.purchase({{"ProductId", product}, {"TransactionId", transaction}, {"Receipt", "r"}});
    }
};

TEST_F(StorePurchaseTest, ATransactionPaysOnceHoweverOftenItIsDelivered)
{
    auto s = openLoggedIn();
    server::Answer first = buy(*s, "gems_handful", "t1");
    ASSERT_FALSE(first.failed()) << first.scriptData.dump();
    EXPECT_TRUE(first.scriptData["Credited"].get<bool>());
    EXPECT_EQ(s->view()["gems"], 80);

    // Delivered again after a restart, under a request of its own.
    s.reset();
    s = open();
    s->login();
    server::Answer again = buy(*s, "gems_handful", "t1");
    ASSERT_FALSE(again.failed());
    EXPECT_FALSE(again.scriptData["Credited"].get<bool>());
    EXPECT_EQ(s->view()["gems"], 80);

    ASSERT_FALSE(buy(*s, "gems_pouch", "t2").failed());
    EXPECT_EQ(s->view()["gems"], 580);
}

TEST_F(StorePurchaseTest, ARepeatListsTheGoodsUntilADownloadHasShownThem)
{
    auto s = openLoggedIn();
    const Record purchase{{"ProductId", "gems_pouch"}, {"TransactionId", "t1"}, {"Receipt", "r"}};
    auto rewards = [](const server::Answer& a) { return a.scriptData["IAP"]["Rewards"]; };
    server::Answer first = s->purchase(purchase);
    ASSERT_FALSE(first.failed()) << first.scriptData.dump();
    EXPECT_TRUE(first.scriptData["Credited"].get<bool>());

    // The first answer was lost on its way: the same goods, credited once.
    server::Answer again = s->purchase(purchase);
    EXPECT_FALSE(again.scriptData["Credited"].get<bool>());
    EXPECT_EQ(rewards(again), rewards(first));
    EXPECT_EQ(s->view()["gems"], 500);

    // A download shows those gems, so a repeat after it lists nothing; nor after a restart.
    s->accountDetails();
    EXPECT_TRUE(rewards(s->purchase(purchase)).empty());
    s.reset();
    s = open();
    s->login();
    EXPECT_TRUE(rewards(s->purchase(purchase)).empty());
    EXPECT_EQ(s->view()["gems"], 500);
}

TEST_F(StorePurchaseTest, AProductTheStoreDoesNotSellIsRefused)
{
    auto s = openLoggedIn();
    EXPECT_EQ(errorCode(buy(*s, "gems_everything", "t1")), "UnknownProduct");
    EXPECT_EQ(s->view()["gems"], 0);
}

TEST_F(StorePurchaseTest, APurchaseSentAsAnEventOfTheGameGrantsNothing)
{
    // Only the store side hands over what the store was paid for.
    auto s = openLoggedIn();
    const Record purchase{{"ProductId", "gems_pouch"}, {"TransactionId", "t1"}, {"Receipt", "r"}};
    EXPECT_EQ(errorCode(send(*s, "StorePurchase", purchase)), "NotAllowed");
    EXPECT_EQ(s->view()["gems"], 0);
    // The store's own delivery of that transaction still pays it.
    EXPECT_TRUE(buy(*s, "gems_pouch", "t1").scriptData["Credited"].get<bool>());
    EXPECT_EQ(s->view()["gems"], 500);
}

} // namespace
} // namespace servertest
