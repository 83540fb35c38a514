// Store purchases on the server: a transaction pays its product's gems once, however often it is
// delivered, and a product the store does not sell is refused.

#include "ServerFixture.h"

namespace servertest {
namespace {

class StorePurchaseTest : public ServerTest
{
protected:
    server::Answer buy(server::Server& s, const std::string& product, const std::string& transaction)
    {
        return send(s, "StorePurchase",
                    {{"ProductId", product}, {"TransactionId", transaction}, {"Receipt", "r"}});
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

TEST_F(StorePurchaseTest, AProductTheStoreDoesNotSellIsRefused)
{
    auto s = openLoggedIn();
    EXPECT_EQ(errorCode(buy(*s, "gems_everything", "t1")), "UnknownProduct");
    EXPECT_EQ(s->view()["gems"], 0);
}

} // namespace
} // namespace servertest
