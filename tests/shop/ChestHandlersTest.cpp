// Chests in slots: a start sent again keeps its countdown, the locksmith's limit counts only chests
// still counting down, a chest opens once and only when ready, an unlock at once costs the price
// last shown, the lesson's free unlock is for its own chest, and contents come from the table the
// chest popup lists.

#include "ServerFixture.h"

#include "Chance.h"
#include "ChestLoot.h"
#include "RuneForge.h"
#include "RuneParameters.h"
#include "ServerTables.h"
#include "WireNumbers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace servertest {
namespace {

constexpr int tutorialChestStage = 10;

class ChestHandlersTest : public ServerTest
{
protected:
    // Drops chests into the account's slots until it holds `count`; the first is the lesson's.
    void dropChests(server::Server& s, std::size_t count)
    {
        reach(s, tutorialChestStage);
        ok(s, "GetEnemyStageLoot", {{"Stage", tutorialChestStage}, {"TutorialChest", 1}});
        ok(s, "MergeEnemyDropLoot", {{"Loot", "Chest"}});
        for (int stage = tutorialChestStage + 1; slots(s).size() < count && stage < 400; ++stage) {
            reach(s, stage);
            if (ok(s, "GetEnemyStageLoot", {{"Stage", stage}})["EnemyStageLoot"].contains("Chest"))
                ok(s, "MergeEnemyDropLoot", {{"Loot", "Chest"}});
        }
        ASSERT_GE(slots(s).size(), count);
    }
    Record slots(server::Server& s) { return ok(s, "ChestGetSlots")["Response"]; }
    Record startUnlock(server::Server& s, int slot)
    {
        return ok(s, "ChestStartUnlock", {{"SlotId", slot}})["Response"];
    }
    // Gathers gems from stage loot until the account holds at least `gems`.
    void earnGems(server::Server& s, int gems)
    {
        for (int stage = 1; s.view()["gems"].get<int>() < gems && stage < 2000; ++stage) {
            reach(s, std::min(stage, 60));
            ok(s, "GetEnemyStageLoot", {{"Stage", 1 + stage % 50}});
            ok(s, "MergeEnemyDropLoot", {{"Loot", "Gems"}});
        }
        ASSERT_GE(s.view()["gems"].get<int>(), gems);
    }
};

TEST_F(ChestHandlersTest, AStartSentAgainKeepsItsCountdown)
{
    auto s = openLoggedIn();
    dropChests(*s, 1);
    int full = startUnlock(*s, 0)["TimeLeft"].get<int>();
    wallMs += 60 * second;
    Record again = startUnlock(*s, 0);
    EXPECT_TRUE(again["StartUnlock"].get<bool>());
    EXPECT_EQ(again["TimeLeft"].get<int>(), full - 60);
}

TEST_F(ChestHandlersTest, TheLocksmithCountsOnlyChestsStillCountingDown)
{
    auto s = openLoggedIn();
    dropChests(*s, 2);
    Record list = slots(*s);
    int first = list[0]["Id"].get<int>(), second_ = list[1]["Id"].get<int>();
    int full = startUnlock(*s, first)["TimeLeft"].get<int>();
    EXPECT_EQ(errorCode(send(*s, "ChestStartUnlock", {{"SlotId", second_}})), "ChestNotEnoughLocksmiths");
    wallMs += (full + 1) * second;
    // The first chest is ready but not opened: it no longer holds the locksmith.
    EXPECT_TRUE(startUnlock(*s, second_)["StartUnlock"].get<bool>());
}

TEST_F(ChestHandlersTest, AChestOpensOnceWhenReadyAndPaysItsContents)
{
    auto s = openLoggedIn();
    dropChests(*s, 1);
    // Never started, it has no countdown for the game to take up: a time left would set the slot
    // counting down though the service holds it waiting, and it would never open.
    EXPECT_EQ(errorCode(send(*s, "ChestOpen", {{"SlotId", 0}})), "ChestNotReady");
    int full = startUnlock(*s, 0)["TimeLeft"].get<int>();
    // Not ready yet: the answer names the time left, for the game to count down from.
    EXPECT_EQ(ok(*s, "ChestOpen", {{"SlotId", 0}}), Record({{"TimeLeft", full}}));

    // Timers run while the game is away.
    wallMs += (full + 1) * second;
    int gemsBefore = s->view()["gems"].get<int>();
    Record chest = ok(*s, "ChestOpen", {{"SlotId", 0}})["chest"];
    ASSERT_TRUE(chest["Slots"].is_array());
    double gold = *rules::parseNumberText(chest["Slots"][0]["Gold"]["Amount"].get<std::string>());
    EXPECT_GT(gold, 0);
    int gems = 0;
    for (const Record& card : chest["Slots"])
        if (card.contains("Gems")) gems += std::stoi(card["Gems"]["Amount"].get<std::string>());
    EXPECT_EQ(s->view()["gems"].get<int>(), gemsBefore + gems);
    // Only the chest lesson's second chest waits still.
    const Record left = slots(*s);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["Id"], 1);
    EXPECT_EQ(errorCode(send(*s, "ChestOpen", {{"SlotId", 0}})), "NoSuchChest");
}

TEST_F(ChestHandlersTest, AnUnlockAtOnceCostsThePriceLastShown)
{
    auto s = openLoggedIn();
    dropChests(*s, 2);
    int slot = slots(*s)[1]["Id"].get<int>();
    int shown = startUnlock(*s, slot)["UnlockCost"]["Gems"].get<int>();
    ASSERT_GT(shown, 0);
    EXPECT_EQ(errorCode(send(*s, "ChestUnlock", {{"SlotId", slot}})), "NotEnoughGems");
    EXPECT_EQ(slots(*s).size(), 2u);

    earnGems(*s, shown);
    int gems = s->view()["gems"].get<int>();
    shown = slots(*s)[1]["UnlockCost"]["Gems"].get<int>();
    // Time passes after the price was shown: the game still takes the shown price off.
    wallMs += 30 * 60 * second;
    Record chest = ok(*s, "ChestUnlock", {{"SlotId", slot}})["Response"]["Chest"];
    int paidBack = 0;
    for (const Record& card : chest["Slots"])
        if (card.contains("Gems")) paidBack += std::stoi(card["Gems"]["Amount"].get<std::string>());
    EXPECT_EQ(s->view()["gems"].get<int>(), gems - shown + paidBack);
    EXPECT_EQ(slots(*s).size(), 1u);
}

TEST_F(ChestHandlersTest, TheLessonsFreeUnlockIsForItsOwnChestOnly)
{
    auto s = openLoggedIn();
    dropChests(*s, 2);
    Record list = slots(*s);
    ASSERT_EQ(list[0]["Id"], 0);
    EXPECT_EQ(errorCode(send(*s, "ChestUnlock", {{"SlotId", list[1]["Id"]}, {"Tutorial", 1}})),
              "NotEnoughGems");
    const auto opened = send(*s, "ChestUnlock", {{"SlotId", 0}, {"Tutorial", 1}});
    ASSERT_FALSE(opened.failed());
    // The lesson talks of the relic its chest held: there always is one.
    const Record& cards = opened.scriptData["Response"]["Chest"]["Slots"];
    EXPECT_TRUE(std::ranges::any_of(cards, [](const Record& card) { return card.contains("Relics"); }));
}

TEST_F(ChestHandlersTest, APreviewBuildsChestFillsTheFirstFreeSlotUntilNoneIsLeft)
{
    server::ServerOptions preview = options();
    preview.preview = true;
    server::Server s(preview);
    s.login();
    dropChests(s, 1);
    std::set<int> taken;
    for (const Record& chest : slots(s))
        taken.insert(chest["Id"].get<int>());
    for (std::size_t i = taken.size(); i < 4; ++i) {
        const Record chest = ok(s, "DebugAddChest")["Response"];
        EXPECT_FALSE(chest["StartUnlock"].get<bool>());
        EXPECT_GT(chest["TimeLeft"].get<int>(), 0);
        EXPECT_TRUE(taken.insert(chest["Id"].get<int>()).second);
    }
    EXPECT_EQ(taken, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(slots(s).size(), 4u);
    EXPECT_EQ(errorCode(send(s, "DebugAddChest")), "SlotTaken");
}

TEST(ChestLootTest, ContentsComeFromThePopupsTableAndHoldNoRuneBeforeTheLesson)
{
    const auto source = server::ServerTables::folder(SERVER_TABLES_DIR);
    server::ServerTables tables(source);
    const rules::RuneParameters parameters = rules::RuneParameters::parse(source("runeparameters"));
    server::RuneForge runes(tables, parameters);
    server::ChestLoot loot(tables, runes);
    server::Account account;
    account.heroes.edit() = {server::HeroRecord{}, server::HeroRecord{1}};
    server::Chance chance(11);
    for (rules::Rarity rarity : {rules::Rarity::Common, rules::Rarity::Legendary}) {
        server::ChestRecord chest;
        chest.rarity = rarity;
        chest.goldMin = 10;
        chest.goldMax = 20;
        std::set<std::string> kinds;
        for (int i = 0; i < 300; ++i) {
            Record contents = loot.roll(chest, account, chance, "r");
            for (const Record& card : contents["Slots"])
                kinds.insert(card.items().begin().key());
        }
        EXPECT_FALSE(kinds.contains("Rune"));
        if (rarity == rules::Rarity::Common)
            EXPECT_THAT(kinds, ::testing::IsSubsetOf({"Gold", "Mana", "Dust", "Gems"}));
        else
            EXPECT_TRUE(kinds.contains("Relics"));
    }
    account.profile.edit().tutorialDrops.rune = true;
    server::ChestRecord legendary;
    legendary.stage = 5;
    legendary.rarity = rules::Rarity::Legendary;
    bool rune = false;
    for (int i = 0; i < 50 && !rune; ++i) {
        const Record contents = loot.roll(legendary, account, chance, "r");
        for (const Record& card : contents["Slots"])
            rune = rune || card.contains("Rune");
    }
    EXPECT_TRUE(rune);
}

// Arthur's first relics are the rank-up lesson's: a chest won below its stage before them holds none
// of his, but the chest lesson's own chest and a bought chest (which holds what its card shows) do.
TEST(ChestLootTest, WonChestsHoldNoRelicsOfArthurBeforeTheRankUpLesson)
{
    const auto source = server::ServerTables::folder(SERVER_TABLES_DIR);
    server::ServerTables tables(source);
    const rules::RuneParameters parameters = rules::RuneParameters::parse(source("runeparameters"));
    server::RuneForge runes(tables, parameters);
    server::ChestLoot loot(tables, runes);
    struct Case
    {
        int stage;
        bool lessonRelicsMerged;
        bool lessonChest;
        server::ChestSource source;
        bool arthur;
    };
    using enum server::ChestSource;
    for (const Case c : {Case{12, false, false, won, false}, Case{39, false, false, won, false},
                         Case{40, false, false, won, true}, Case{12, true, false, won, true},
                         Case{10, false, true, won, true}, Case{12, false, false, bought, true}}) {
        server::Account account;
        account.heroes.edit() = {server::HeroRecord{}, server::HeroRecord{1}, server::HeroRecord{2}};
        account.profile.edit().tutorialDrops.relics = c.lessonRelicsMerged;
        server::ChestRecord chest;
        chest.stage = c.stage;
        chest.tutorial = c.lessonChest;
        chest.rarity = rules::Rarity::Legendary;
        server::Chance chance(3);
        std::set<std::string> wearers;
        for (int i = 0; i < 300; ++i) {
            const Record contents = loot.roll(chest, account, chance, "r", c.source);
            for (const Record& card : contents["Slots"])
                if (card.contains("Relics")) wearers.insert(card["Relics"]["HeroType"].get<std::string>());
        }
        EXPECT_TRUE(wearers.contains("Atlas")) << c.stage;
        EXPECT_FALSE(wearers.contains("Merlin"));
        EXPECT_EQ(wearers.contains("Arthur"), c.arthur) << c.stage << " " << c.lessonChest;
    }
}

} // namespace
} // namespace servertest
