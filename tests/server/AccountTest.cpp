// A new account as the game first sees it, and the same account found again after the save reopens.

#include "ServerFixture.h"

#include "Relics.h"

#include <gmock/gmock.h>

namespace servertest {
namespace {

using ::testing::ElementsAre;

// Checks what a fresh account holds and what survives when the save is closed and opened again.
// Values are read through accountDetails, which splits its answer into scriptData and the currency
// balances. The tests also fix the order of calls: a server has to be logged in before it answers
// for an account, and the first login is what creates one.
TEST_F(ServerTest, NewAccountCarriesEverythingTheGameReads)
{
    auto s = openLoggedIn();
    server::Answer answer = s->accountDetails();
    ASSERT_FALSE(answer.failed());
    const Record& d = answer.scriptData;

    std::vector<std::string> keys;
    for (const auto& [key, value] : d.items())
        keys.push_back(key);
    // ElementsAre compares in order, so a missing, added or moved key fails here.
    EXPECT_THAT(keys,
                ElementsAre("Heroes", "Slots", "Wave", "Stage", "Gold", "Mana", "CollectedMana",
                            "CollectedGold", "PerkPoints", "TutorialGems", "Eclipse", "ChestSlots",
                            "Journeys", "Runes", "Relics", "PurchaseBonus", "Essentials", "RatingGiftPaid"));

    ASSERT_EQ(d["Heroes"].size(), 2u);
    EXPECT_EQ(d["Heroes"][0]["Type"], "Merlin");
    EXPECT_EQ(d["Heroes"][1]["Type"], "Arthur");
    for (const Record& hero : d["Heroes"]) {
        EXPECT_EQ(hero["Phase"], 1) << "phases count from 1";
        EXPECT_EQ(hero["PerkLevels"].size(), 10u);
        ASSERT_EQ(hero["Skills"].size(), 6u);
        EXPECT_TRUE(hero["Skills"][2]["Countdown"].is_number_integer());
    }
    EXPECT_EQ(d["Stage"], 1);
    EXPECT_EQ(d["Wave"], 1);
    // Gold travels as text, while Stage and Wave are numbers.
    EXPECT_EQ(d["Gold"], "120");
    EXPECT_EQ(d["Slots"], (Record{{"Chests", 4}, {"Journeys", 1}, {"Bosses", 0}, {"Loot", 0}}));
    EXPECT_EQ(d["TutorialGems"], Record(std::vector<bool>(9, false)));
    EXPECT_EQ(d["Eclipse"]["Total"], 0);
    EXPECT_EQ(d["Eclipse"]["Finished"], true);
    EXPECT_EQ(d["Essentials"], (Record{{"Liberator", 1}, {"Locksmith", 1}}));
    EXPECT_EQ(d["RatingGiftPaid"], false);
    EXPECT_TRUE(d["Journeys"].contains("FinishedJourneys"));
    EXPECT_TRUE(d["Journeys"].contains("MaxFinishedJourneys"));
    EXPECT_TRUE(d["Journeys"].contains("Slots"));
    EXPECT_TRUE(d["Runes"].contains("Inventory"));
    EXPECT_TRUE(d["Runes"].contains("Equipped"));

    // The count and the loop work together: each known relic key must stand at 0, and no further
    // key may be present.
    ASSERT_EQ(d["Relics"].size(), 33u);
    for (const std::string& key : rules::allRelicKeys())
        EXPECT_EQ(d["Relics"][key], 0) << key;

    EXPECT_EQ(answer.balances, (Record{{"Gems", 0}, {"Dust", 0.0}}));
}

TEST_F(ServerTest, TheNewPlayerFlagIsTrueExactlyOnce)
{
    Record before;
    {
        // The inner block destroys this server before the save is opened again below.
        auto s = open();
        EXPECT_FALSE(s->hasAccount());
        EXPECT_TRUE(s->login().newPlayer);
        EXPECT_FALSE(s->login().newPlayer);
        // Moves gold and stage off their starting values, so the comparison after reopening cannot
        // pass on a newly made account.
        ASSERT_FALSE(send(*s, "Ping", pingOf(*s, 345.5, 3, 2)).failed());
        before = details(*s);
    }
    auto reopened = open();
    ASSERT_TRUE(reopened->hasAccount());
    EXPECT_FALSE(reopened->login().newPlayer);
    Record after = details(*reopened);
    EXPECT_EQ(after, before);
    EXPECT_EQ(after["Gold"], "345.5");
    EXPECT_EQ(after["Stage"], 3);
}

TEST_F(ServerTest, NothingAnswersForAnAccountBeforeTheFirstLogin)
{
    // Opened without a login, unlike in the first test, so no account exists yet.
    auto s = open();
    EXPECT_EQ(errorCode(s->accountDetails()), "NotLoggedIn");
    EXPECT_EQ(errorCode(send(*s, "ChestGetSlots")), "NotLoggedIn");
}

} // namespace
} // namespace servertest
