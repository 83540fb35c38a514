// The shop on the server: slots are sold one after the other at the price of their entry, the
// monthly card pays its gems and then once a day, the purchase bonus is a table value earned by a
// pack, an exchange pays exactly the last quote, and one bundle at a time is offered from stage 11.

#include "ServerFixture.h"

#include <gmock/gmock.h>

namespace servertest {
namespace {

class ShopHandlersTest : public ServerTest
{
protected:
    Record buy(server::Server& s, const std::string& product) { return storePurchase(s, product); }
    int gems(server::Server& s) { return s.view()["gems"].get<int>(); }
    Record shop(server::Server& s) { return ok(s, "GetShop")["Shop"]; }
    int slotPrice(server::Server& s, const char* kind, int id)
    {
        const Record record = shop(s);
        for (const Record& entry : record["slot_cards"]["slots"][kind])
            if (entry["id"] == id) return entry["gems"].get<int>();
        return -1;
    }
};

TEST_F(ShopHandlersTest, SlotsAreSoldInOrderAtTheirEntrysPrice)
{
    auto s = openLoggedIn();
    buy(*s, "gems_treasury");
    const int before = gems(*s);

    // Loot slot 1 is the first entry; boss slot n is priced by entry n + 1.
    const int loot = slotPrice(*s, "loot", 1);
    ok(*s, "SlotBuy", {{"Name", "Loot"}, {"Id", 1}});
    const int boss = slotPrice(*s, "bosses", 2);
    ok(*s, "SlotBuy", {{"Name", "Bosses"}, {"Id", 1}});
    EXPECT_EQ(gems(*s), before - loot - boss);
    EXPECT_EQ(s->view()["slots"]["Loot"], 1);
    EXPECT_EQ(s->view()["slots"]["Bosses"], 1);

    // A repeat, a slot out of order and one past the last are refused and change nothing.
    const int now = gems(*s);
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Loot"}, {"Id", 1}})), "SlotOutOfOrder");
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Loot"}, {"Id", 3}})), "SlotOutOfOrder");
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Chests"}, {"Id", 4}})), "SlotOutOfOrder");
    EXPECT_EQ(gems(*s), now);
}

TEST_F(ShopHandlersTest, ASlotShortOfGemsIsRefusedAndASkillChargeNeedsItsHero)
{
    auto s = openLoggedIn();
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Chests"}, {"Id", 5}})), "NotEnoughGems");
    EXPECT_EQ(s->view()["slots"]["Chests"], 4);
    buy(*s, "gems_sack");
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Skills"}, {"Id", 2}})), "MissingAttribute");
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Skills"}, {"Id", 2}, {"HeroType", "Atlas"}})),
              "HeroNotOwned");
    const int price = slotPrice(*s, "skills", 2);
    // Arthur has cast his only charge; the slot bought brings him every charge at once, as the game
    // shows it.
    ok(*s, "ActiveSkillCast", {{"Hero", "Arthur"}});
    ok(*s, "SlotBuy", {{"Name", "Skills"}, {"Id", 2}, {"HeroType", "Arthur"}});
    EXPECT_EQ(gems(*s), 1200 - price);
    const auto view = s->view();
    for (const auto& hero : view["heroes"])
        if (hero["Type"] == "Arthur") {
            EXPECT_EQ(hero["Charges"], 2);
        }
    EXPECT_EQ(errorCode(send(*s, "SlotBuy", {{"Name", "Skills"}, {"Id", 2}, {"HeroType", "Arthur"}})),
              "SlotOutOfOrder");
}

TEST_F(ShopHandlersTest, TheMonthlyCardPaysAtOnceThenOnceADayThirtyTimes)
{
    auto s = openLoggedIn();
    EXPECT_EQ(errorCode(send(*s, "ClaimDailyReward")), "NothingToClaim");
    Record answer = buy(*s, "monthly_card");
    EXPECT_EQ(answer["IAP"]["Rewards"][0]["Gems"]["Amount"], "300");
    EXPECT_TRUE(shop(*s)["monthly_card"]["active"].get<bool>());
    EXPECT_EQ(shop(*s)["monthly_card"]["next_gems_after"], 0);

    ok(*s, "ClaimDailyReward");
    EXPECT_EQ(gems(*s), 450);
    EXPECT_EQ(errorCode(send(*s, "ClaimDailyReward")), "NothingToClaim");
    wallMs += hour;
    EXPECT_EQ(shop(*s)["monthly_card"]["next_gems_after"], 23 * 3600);

    for (int claim = 1; claim < 30; ++claim) {
        wallMs += day;
        ok(*s, "ClaimDailyReward");
    }
    EXPECT_EQ(gems(*s), 300 + 30 * 150);
    wallMs += day;
    EXPECT_EQ(errorCode(send(*s, "ClaimDailyReward")), "NothingToClaim");
    EXPECT_FALSE(shop(*s)["monthly_card"]["active"].get<bool>());
}

TEST_F(ShopHandlersTest, DaysAwayFromTheMonthlyCardAreNotClaimedInARow)
{
    auto s = openLoggedIn();
    buy(*s, "monthly_card");
    ok(*s, "ClaimDailyReward");
    wallMs += 5 * day;
    ok(*s, "ClaimDailyReward");
    EXPECT_EQ(errorCode(send(*s, "ClaimDailyReward")), "NothingToClaim");
    EXPECT_EQ(shop(*s)["monthly_card"]["next_gems_after"], 24 * 3600);
    // None of the thirty is lost: they come a day apart.
    for (int claim = 2; claim < 30; ++claim) {
        wallMs += day;
        ok(*s, "ClaimDailyReward");
    }
    EXPECT_EQ(gems(*s), 300 + 30 * 150);
    EXPECT_FALSE(shop(*s)["monthly_card"]["active"].get<bool>());
}

TEST_F(ShopHandlersTest, TheBonusIsEarnedByAPackAtItsPriceAndPaysTheTableValue)
{
    auto s = openLoggedIn();
    // Bonus 1 is a gold multiplier of 1.25, earned by a pack at the price of the first card.
    EXPECT_EQ(errorCode(send(*s, "MultiplierChange", {{"Type", "Gold"}, {"Value", "1.25"}})),
              "BonusNotReady");
    buy(*s, "gems_handful");
    EXPECT_EQ(errorCode(send(*s, "MultiplierChange", {{"Type", "Gold"}, {"Value", "3"}})), "PriceMismatch");
    EXPECT_EQ(errorCode(send(*s, "MultiplierChange", {{"Type", "Mana"}, {"Value", "1.25"}})),
              "PriceMismatch");
    ok(*s, "MultiplierChange", {{"Type", "Gold"}, {"Value", "1.25"}});
    // Used up: the next row waits for its own pack.
    EXPECT_EQ(errorCode(send(*s, "MultiplierChange", {{"Type", "Mana"}, {"Value", "1.25"}})),
              "BonusNotReady");
    buy(*s, "gems_handful");
    ok(*s, "MultiplierChange", {{"Type", "Mana"}, {"Value", "1.25"}});
    // Row 3 asks for the second card's price; the first card's is not enough.
    buy(*s, "gems_handful");
    EXPECT_EQ(errorCode(send(*s, "MultiplierChange", {{"Type", "Gold"}, {"Value", "1.5"}})), "BonusNotReady");
}

TEST_F(ShopHandlersTest, AnExchangePaysTheLastQuoteOnce)
{
    auto s = openLoggedIn();
    buy(*s, "gems_sack");
    const Record exchange{{"ResourceName", "Dust"}, {"ResourceType", ""}, {"Amount", "50"}};
    EXPECT_EQ(errorCode(send(*s, "Exchange", exchange)), "NoQuote");
    const int price = ok(*s, "ExchangeGetPrice", exchange)["Response"]["Gems"].get<int>();
    // Another amount than quoted is not sold at that price.
    EXPECT_EQ(
        errorCode(send(*s, "Exchange", {{"ResourceName", "Dust"}, {"ResourceType", ""}, {"Amount", "500"}})),
        "NoQuote");
    Record answer = ok(*s, "Exchange", exchange);
    EXPECT_EQ(answer["Response"]["Exchange"]["Dust"]["Amount"], "50");
    EXPECT_EQ(gems(*s), 1200 - price);
    EXPECT_DOUBLE_EQ(s->view()["dust"].get<double>(), 50);
    EXPECT_EQ(errorCode(send(*s, "Exchange", exchange)), "NoQuote");
}

TEST_F(ShopHandlersTest, OneBundleAtATimeFromStageElevenGrantedEvenOnceItsOfferEnded)
{
    auto s = openLoggedIn();
    EXPECT_TRUE(shop(*s)["bundles"].empty());
    reach(*s, 11);
    Record bundles = shop(*s)["bundles"];
    ASSERT_EQ(bundles.size(), 1u);
    const std::string first = bundles[0]["type"];
    EXPECT_EQ(bundles[0]["available_for"], 24 * 3600);

    // The offer runs out and the next one takes its place; the first, paid meanwhile, still pays.
    wallMs += day;
    EXPECT_NE(shop(*s)["bundles"][0]["type"], first);
    Record answer = buy(*s, first);
    ASSERT_TRUE(answer["Credited"].get<bool>());
    EXPECT_THAT(answer["IAP"]["Rewards"].dump(), testing::HasSubstr("\"Chest\""));
    EXPECT_GT(gems(*s), 0);

    // The bundle on offer, once bought, leaves the shop until the next.
    buy(*s, shop(*s)["bundles"][0]["type"]);
    EXPECT_TRUE(shop(*s)["bundles"].empty());
}

TEST_F(ShopHandlersTest, AStorePurchaseDeliveredAgainListsNothing)
{
    auto s = openLoggedIn();
    const Record purchase{{"ProductId", "gems_pouch"}, {"TransactionId", "same"}, {"Receipt", "r"}};
    Record first = s->purchase(purchase).scriptData;
    // Delivered again once a download has shown its goods.
    s->accountDetails();
    Record again = s->purchase(purchase).scriptData;
    EXPECT_EQ(first["IAP"]["Rewards"].size(), 1u);
    EXPECT_TRUE(again["IAP"]["Rewards"].empty());
    EXPECT_FALSE(again["Credited"].get<bool>());
    EXPECT_EQ(gems(*s), 500);
}

} // namespace
} // namespace servertest
