// The vendor's deals on the server: they are renewed only when the shop is asked for after their
// time, a card is sold once for its price and delivers what it showed, no rune is sold before the
// rune lesson, and the essentials give what their cards promise: the Liberator's free last
// minutes of an unlocking chest and the Locksmith's share of more chest drops.

#include "ServerFixture.h"

#include "Chance.h"
#include "ChestRules.h"
#include "EssentialRules.h"
#include "LootRoller.h"
#include "Relics.h"
#include "RuneForge.h"
#include "RuneParameters.h"
#include "ServerTables.h"
#include "WireNumbers.h"

#include <gmock/gmock.h>

namespace servertest {
namespace {

class VendorHandlersTest : public ServerTest
{
protected:
    void buyGems(server::Server& s) { storePurchase(s, "gems_treasury"); }
    int gems(server::Server& s) { return s.view()["gems"].get<int>(); }
    Record shop(server::Server& s) { return ok(s, "GetShop")["Shop"]; }
    static double amount(const Record& item)
    {
        return *rules::parseNumberText(item["Amount"].get<std::string>());
    }
    static int gemsIn(const Record& chest)
    {
        int gems = 0;
        for (const Record& card : chest["Slots"])
            if (card.contains("Gems")) gems += static_cast<int>(amount(card["Gems"]));
        return gems;
    }
};

TEST_F(VendorHandlersTest, DealsAreRenewedOnlyWhenTheShopIsAskedForAfterTheirTime)
{
    auto s = openLoggedIn();
    const Record first = shop(*s);
    ASSERT_EQ(first["chest_cards"].size(), 3u);
    ASSERT_EQ(first["drop_cards"].size(), 3u);
    const int left = first["chest_cards"][0]["time_left"].get<int>();
    EXPECT_EQ(left, 8 * 3600);

    wallMs += 2 * hour;
    const Record later = shop(*s);
    EXPECT_EQ(later["drop_cards"], first["drop_cards"]);
    EXPECT_EQ(later["chest_cards"][0]["time_left"].get<int>(), left - 2 * 3600);

    // Past the renewal the stored deals are still the ones sold, until the shop is asked for.
    buyGems(*s);
    wallMs += 7 * hour;
    const int price = first["drop_cards"][0]["gems"].get<int>();
    const int before = gems(*s);
    ok(*s, "DropBuy", {{"Id", 1}});
    EXPECT_EQ(gems(*s), before - price);
    const Record renewed = shop(*s);
    EXPECT_NE(renewed["drop_cards"], first["drop_cards"]);
    EXPECT_FALSE(renewed["drop_cards"][0]["bought"].get<bool>());
}

TEST_F(VendorHandlersTest, AChestCardIsSoldOnceAndHoldsWhatItShowed)
{
    auto s = openLoggedIn();
    const Record cards = shop(*s)["chest_cards"];
    EXPECT_EQ(errorCode(send(*s, "ChestBuy", {{"Id", 1}})), "NotEnoughGems");
    buyGems(*s);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Record& card = cards[i];
        const int id = static_cast<int>(i) + 1;
        const int before = gems(*s);
        const Record chest = ok(*s, "ChestBuy", {{"Id", id}})["Chest"];
        EXPECT_EQ(chest["Rarity"], card["rarity"]);
        const double gold = amount(chest["Slots"][0]["Gold"]);
        EXPECT_GE(gold, card["drop_range"]["Gold"]["Min"].get<double>());
        EXPECT_LE(gold, card["drop_range"]["Gold"]["Max"].get<double>());
        // The special drop the card showed is among the contents; a new account's is never a rune.
        const std::string special = card["name"];
        const std::string kind = special == "relics" ? "Relics" : "Gems";
        EXPECT_THAT(special, ::testing::AnyOf("gems", "relics"));
        EXPECT_TRUE(std::ranges::any_of(chest["Slots"], [&](const Record& c) { return c.contains(kind); }));
        EXPECT_FALSE(std::ranges::any_of(chest["Slots"], [](const Record& c) { return c.contains("Rune"); }));
        EXPECT_EQ(gems(*s), before - card["gems"].get<int>() + gemsIn(chest));

        // A second tap that reached the server is refused and charges nothing.
        const int after = gems(*s);
        EXPECT_EQ(errorCode(send(*s, "ChestBuy", {{"Id", id}})), "DealSold");
        EXPECT_EQ(gems(*s), after);
    }
    EXPECT_TRUE(shop(*s)["chest_cards"][0]["bought"].get<bool>());
    EXPECT_EQ(errorCode(send(*s, "ChestBuy", {{"Id", 4}})), "NoSuchDeal");
    EXPECT_EQ(errorCode(send(*s, "ChestBuy", {{"Id", 0}})), "NoSuchDeal");
}

TEST_F(VendorHandlersTest, ADropCardPaysItsLootOnceAndNoRuneIsSoldBeforeTheLesson)
{
    auto s = openLoggedIn();
    buyGems(*s);
    for (int renewal = 0; renewal < 6; ++renewal) {
        const Record drops = shop(*s)["drop_cards"];
        for (std::size_t i = 0; i < drops.size(); ++i) {
            const Record& card = drops[i];
            const std::string item = card["item"];
            ASSERT_THAT(item, ::testing::AnyOf("Gold", "Mana", "Dust", "Relics"));
            const Record view = s->view();
            ok(*s, "DropBuy", {{"Id", static_cast<int>(i) + 1}});
            const Record& loot = card["loot"][item];
            if (item == "Mana" || item == "Dust") {
                const std::string key = item == "Mana" ? "mana" : "dust";
                EXPECT_DOUBLE_EQ(s->view()[key].get<double>(), view[key].get<double>() + amount(loot));
            } else if (item == "Relics") {
                // Relics go to the hero's tier of the moment: a new account's heroes are bronze.
                const std::string key = rules::relicKey(loot["HeroType"].get<std::string>(), 0);
                EXPECT_EQ(s->view()["relics"].value(key, 0),
                          view["relics"].value(key, 0) + loot["Item"]["Amount"].get<int>());
            }
            EXPECT_EQ(gems(*s), view["gems"].get<int>() - card["gems"].get<int>());
            EXPECT_EQ(errorCode(send(*s, "DropBuy", {{"Id", static_cast<int>(i) + 1}})), "DealSold");
        }
        wallMs += 9 * hour;
    }
}

TEST_F(VendorHandlersTest, TheLiberatorsLastMinutesUnlockForFree)
{
    auto s = openLoggedIn();
    reach(*s, 10);
    ok(*s, "GetEnemyStageLoot", {{"Stage", 10}, {"TutorialChest", 1}});
    ok(*s, "MergeEnemyDropLoot", {{"Loot", "Chest"}});
    buyGems(*s);
    const int full = ok(*s, "ChestStartUnlock", {{"SlotId", 0}})["Response"]["TimeLeft"].get<int>();

    // Without a Liberator no minute is free.
    wallMs += (full - 400) * second;
    EXPECT_GT(ok(*s, "ChestGetSlots")["Response"][0]["UnlockCost"]["Gems"].get<int>(), 0);
    // A free unlock asked too early opens nothing and takes nothing: the answer names the time left,
    // for the game to count down from.
    const int held = gems(*s);
    EXPECT_EQ(ok(*s, "ChestUnlock", {{"SlotId", 0}, {"Free", 1}}), Record({{"TimeLeft", 400}}));
    EXPECT_EQ(gems(*s), held);

    // The first card's "Last 5m": 400 s are more than its minutes.
    ok(*s, "EssentialBuy", {{"Name", "Liberator"}, {"Id", 1}});
    EXPECT_EQ(ok(*s, "ChestUnlock", {{"SlotId", 0}, {"Free", 1}}), Record({{"TimeLeft", 400}}));
    EXPECT_EQ(ok(*s, "ChestGetSlots")["Response"][0]["Id"], 0);
    wallMs += 110 * second;
    EXPECT_EQ(ok(*s, "ChestGetSlots")["Response"][0]["UnlockCost"]["Gems"], 0);
    const int before = gems(*s);
    const Record chest = ok(*s, "ChestUnlock", {{"SlotId", 0}, {"Free", 1}})["Response"]["Chest"];
    EXPECT_EQ(gems(*s), before + gemsIn(chest));
}

TEST(EssentialRulesTest, ALevelGivesTheBoostOfTheCardBelowIt)
{
    server::ServerTables tables(server::ServerTables::folder(SERVER_TABLES_DIR));
    server::EssentialRules essentials(tables);
    struct Case
    {
        int level;
        int freeSeconds;
        double dropBonus;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 300, 0.05}, Case{7, 1800, 0.30},
                          Case{12, 1800, 0.55}, Case{40, 1800, 0.55}}) {
        EXPECT_EQ(essentials.liberatorFreeSeconds(c.level), c.freeSeconds) << c.level;
        EXPECT_DOUBLE_EQ(essentials.locksmithDropBonus(c.level), c.dropBonus) << c.level;
    }
}

TEST(EssentialRulesTest, TheLocksmithDropsMoreChests)
{
    const auto source = server::ServerTables::folder(SERVER_TABLES_DIR);
    server::ServerTables tables(source);
    const rules::RuneParameters parameters = rules::RuneParameters::parse(source("runeparameters"));
    server::RuneForge runes(tables, parameters);
    server::ChestRules chests(tables);
    server::LootRoller loot(tables, chests, runes);
    auto chestsIn = [&](int locksmithLevel) {
        server::Account account;
        account.heroes.edit() = {server::HeroRecord{}, server::HeroRecord{1}};
        account.slots.edit().chests = 12;
        account.profile.edit().stage = 40;
        account.profile.edit().highestStage = 40;
        account.profile.edit().locksmithLevel = locksmithLevel;
        server::Chance chance(5);
        int found = 0;
        for (int i = 0; i < 4000; ++i)
            found +=
                loot.rollStage(account, chance, 40, server::TutorialCase::None, 1).offer.contains("Chest");
        return found;
    };
    const int plain = chestsIn(1);
    const int raised = chestsIn(12);
    // 55% more, give or take the draw.
    EXPECT_GT(plain, 0);
    EXPECT_NEAR(static_cast<double>(raised) / plain, 1.55, 0.15);
}

} // namespace
} // namespace servertest
