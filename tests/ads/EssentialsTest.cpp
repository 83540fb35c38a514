// The essentials on the server: each level is bought once, in order, for the price of the level the
// card shows, and the levels stop at their tops.

#include "ServerFixture.h"

#include <fmt/format.h>

namespace servertest {
namespace {

class EssentialsTest : public ServerTest
{
protected:
    std::unique_ptr<server::Server> openWithGems(int gems)
    {
        auto s = open();
        s->prepareAccount([gems](server::Account& account, const server::Rulebook&) {
            account.profile.edit().gems = gems;
        });
        s->login();
        return s;
    }
    int gems(server::Server& s) { return s.view()["gems"].get<int>(); }
    server::Answer buy(server::Server& s, const char* name, int id)
    {
        return send(s, "EssentialBuy", {{"Name", name}, {"Id", id}});
    }
    static int price(const char* word, int level)
    {
        // As the game's table has them.
        const int prices[2][12] = {{0, 100, 250, 500, 850, 1300, 1850},
                                   {0, 175, 400, 675, 1000, 1375, 1800, 2275, 2800, 3375, 4000, 4675}};
        return prices[std::string(word) == "locksmith"][level];
    }
};

TEST_F(EssentialsTest, ALevelIsBoughtOnceInOrderForItsPrice)
{
    auto s = openWithGems(100000);
    const int start = gems(*s);
    ASSERT_FALSE(buy(*s, "Liberator", 1).failed());
    EXPECT_EQ(gems(*s), start - price("liberator", 1));
    // The same card again, or one ahead, is refused and costs nothing.
    EXPECT_EQ(errorCode(buy(*s, "Liberator", 1)), "SlotOutOfOrder");
    EXPECT_EQ(errorCode(buy(*s, "Liberator", 3)), "SlotOutOfOrder");
    EXPECT_EQ(gems(*s), start - price("liberator", 1));
    // The Locksmith's card is sent one up from the level it shows.
    EXPECT_EQ(errorCode(buy(*s, "Locksmith", 1)), "SlotOutOfOrder");
    ASSERT_FALSE(buy(*s, "Locksmith", 2).failed());
    EXPECT_EQ(gems(*s), start - price("liberator", 1) - price("locksmith", 1));
    EXPECT_EQ(errorCode(buy(*s, "Shopkeeper", 1)), "NotAllowed");
}

TEST_F(EssentialsTest, TheLevelsStopAtTheirTopsAndWantTheirGems)
{
    auto s = openWithGems(1000000);
    for (int level = 1; level <= 6; ++level)
        ASSERT_FALSE(buy(*s, "Liberator", level).failed()) << level;
    EXPECT_EQ(errorCode(buy(*s, "Liberator", 7)), "NotAllowed");
    for (int level = 1; level <= 11; ++level)
        ASSERT_FALSE(buy(*s, "Locksmith", level + 1).failed()) << level;
    EXPECT_EQ(errorCode(buy(*s, "Locksmith", 13)), "NotAllowed");
}

TEST_F(EssentialsTest, AShortAccountIsRefusedAndKeepsItsGems)
{
    auto poor = openWithGems(50);
    EXPECT_EQ(errorCode(buy(*poor, "Liberator", 1)), "NotEnoughGems");
    EXPECT_EQ(gems(*poor), 50);
}

} // namespace
} // namespace servertest
