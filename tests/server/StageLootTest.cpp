// Stage and goblin loot: what a bundle always holds, each kind paying once, stale merges paying
// nothing, ids in bundle order, chests only into free owned slots, relics for owned heroes, the ad
// stages and the tutorial's guards.

#include "ServerFixture.h"

#include "WireNumbers.h"

#include <gmock/gmock.h>

namespace servertest {
namespace {

using ::testing::AnyOf;

double amountOf(const Record& item)
{
    return *rules::parseNumberText(item["Amount"].get<std::string>());
}

class StageLootTest : public ServerTest
{
protected:
    Record stageLoot(server::Server& s, int stage, Record extra = Record::object())
    {
        Record attributes{{"Stage", stage}};
        attributes.update(extra);
        server::Answer answer = send(s, "GetEnemyStageLoot", attributes);
        EXPECT_FALSE(answer.failed()) << answer.scriptData.dump();
        return answer.scriptData["EnemyStageLoot"];
    }
    Record goblinLoot(server::Server& s, int stage)
    {
        server::Answer answer = send(s, "GetGoblinStageLoot", {{"Stage", stage}});
        EXPECT_FALSE(answer.failed()) << answer.scriptData.dump();
        return answer.scriptData["GoblinStageLoot"];
    }
    Record merge(server::Server& s, const std::string& kind, bool goblin = false)
    {
        server::Answer answer =
            send(s, goblin ? "MergeGoblinDropLoot" : "MergeEnemyDropLoot", {{"Loot", kind}});
        EXPECT_FALSE(answer.failed()) << answer.scriptData.dump();
        return answer.scriptData;
    }
    // The relics the hero's next star asks for, as the server quotes them.
    int nextStarRelics(server::Server& s, const std::string& hero)
    {
        server::Answer answer = send(s, "HeroRankUpPriceGet", {{"Hero", hero}});
        EXPECT_FALSE(answer.failed()) << answer.scriptData.dump();
        return answer.scriptData["Response"][1]["Relics"]["Item"]["Amount"].get<int>();
    }
    // Walks stages from `first` until a bundle offers `kind`; the stage it was found on, or 0.
    int findStageOffering(server::Server& s, const std::string& kind, int first, int last)
    {
        for (int stage = first; stage <= last; ++stage) {
            reach(s, stage);
            if (stageLoot(s, stage).contains(kind)) return stage;
        }
        return 0;
    }
};

TEST_F(StageLootTest, BundlesAlwaysCarryTheirKinds)
{
    auto s = openLoggedIn();
    for (int stage = 1; stage <= 60; ++stage) {
        reach(*s, stage);
        Record loot = stageLoot(*s, stage);
        for (const char* kind : {"Mana", "Dust", "Gems"})
            EXPECT_TRUE(loot.contains(kind)) << stage << kind;
        if (stage == 6 || stage == 16) {
            EXPECT_TRUE(loot.contains("Ad")) << stage;
        }
        EXPECT_FALSE(loot.contains("LootGoblin"));
        Record goblin = goblinLoot(*s, stage);
        for (const char* kind : {"Mana", "Dust", "Gems", "Crystals", "Relics"})
            EXPECT_TRUE(goblin.contains(kind)) << stage << kind;
        EXPECT_FALSE(goblin.contains("Ad"));
        EXPECT_THAT(goblin["Relics"]["HeroType"].get<std::string>(), AnyOf("Merlin", "Arthur"));
        EXPECT_THAT(goblin["Crystals"]["Item"]["Rarity"].get<std::string>(),
                    AnyOf("common", "uncommon", "rare", "supreme", "epic", "legendary"));
    }
}

TEST_F(StageLootTest, EachKindPaysOnceAndAStaleMergePaysNothing)
{
    auto s = openLoggedIn();
    reach(*s, 5);
    Record loot = stageLoot(*s, 5);
    double mana = amountOf(loot["Mana"]);

    merge(*s, "Mana");
    EXPECT_EQ(s->view()["mana"].get<double>(), mana);
    merge(*s, "Mana");
    EXPECT_EQ(s->view()["mana"].get<double>(), mana);

    // Asked again, the stage keeps its bundle, with the merged kind paid down to nothing.
    Record again = stageLoot(*s, 5);
    EXPECT_EQ(amountOf(again["Mana"]), 0);
    EXPECT_EQ(again["Dust"], loot["Dust"]);

    // Kinds that were never offered succeed empty.
    if (!loot.contains("Rune")) {
        EXPECT_EQ(merge(*s, "Rune"), (Record{{"RuneIds", Record::array()}}));
    }
    if (!loot.contains("Chest")) {
        EXPECT_EQ(merge(*s, "Chest"), (Record{{"ChestIds", Record::array()}}));
    }
    EXPECT_EQ(s->view()["runes"], 0);

    // A new stage's bundle replaces the old one: the old stage's dust is gone with it.
    reach(*s, 6);
    Record next = stageLoot(*s, 6);
    double dustBefore = s->view()["dust"].get<double>();
    merge(*s, "Dust");
    EXPECT_EQ(s->view()["dust"].get<double>(), dustBefore + amountOf(next["Dust"]));
}

TEST_F(StageLootTest, AManaBoostPaysOnlyWhileAManaDropsOfferWasTaken)
{
    auto s = openLoggedIn();
    Record loot = stageLoot(*s, 1);
    ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "2"}}).failed());
    EXPECT_EQ(s->view()["mana"].get<double>(), amountOf(loot["Mana"])) << "no offer taken, no boost";

    int stage = 2;
    for (; stage < 400; ++stage) {
        reach(*s, stage);
        Record offer = stageLoot(*s, stage);
        if (offer.contains("Ad") && offer["Ad"]["Label"] == "Mana drops") break;
    }
    ASSERT_LT(stage, 400) << "no mana-drops offer";
    merge(*s, "Ad");
    double before = s->view()["mana"].get<double>();
    Record next = stageLoot(*s, stage);
    ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "2"}}).failed());
    EXPECT_EQ(s->view()["mana"].get<double>(), before + 2 * amountOf(next["Mana"]));

    // A bought coefficient or a perk takes the game's whole multiplier past the offer's own: it is
    // taken, and paid as far as the server knows of.
    reach(*s, stage + 1);
    before = s->view()["mana"].get<double>();
    next = stageLoot(*s, stage + 1);
    ASSERT_FALSE(send(*s, "MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "2.5"}}).failed());
    EXPECT_EQ(s->view()["mana"].get<double>(), before + 2 * amountOf(next["Mana"]));
}

TEST_F(StageLootTest, ALootRequestIsNeverProgress)
{
    auto s = openLoggedIn();
    Record opening = stageLoot(*s, 999);
    EXPECT_EQ(s->view()["stage"], 1);
    EXPECT_EQ(details(*s)["Stage"], 1);
    // Its amounts are those of an early stage, not of stage 999.
    reach(*s, 6);
    Record sixth = stageLoot(*s, 6);
    EXPECT_EQ(opening["Mana"], sixth["Mana"]);
    EXPECT_FALSE(opening.contains("Rune"));
    EXPECT_FALSE(opening.contains("Chest"));
}

TEST_F(StageLootTest, ChestsTakeFreeOwnedSlotsInBundleOrderAndStopWhenFull)
{
    auto s = openLoggedIn();
    int stage = 10;
    for (int expectedSlot = 0; expectedSlot < 4; ++expectedSlot) {
        stage = findStageOffering(*s, "Chest", stage + 1, stage + 400);
        ASSERT_NE(stage, 0) << "no chest offered";
        Record answer = merge(*s, "Chest");
        ASSERT_EQ(answer["ChestIds"], Record::array({Record{{"Id", expectedSlot}}}));
    }
    Record slots = send(*s, "ChestGetSlots").scriptData["Response"];
    ASSERT_EQ(slots.size(), 4u);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(slots[slot]["Id"], slot);
        EXPECT_GT(slots[slot]["TimeLeft"].get<int>(), 0);
        EXPECT_GT(slots[slot]["UnlockCost"]["Gems"].get<int>(), 0);
    }
    // Every owned slot is taken: no bundle offers a chest any more.
    EXPECT_EQ(findStageOffering(*s, "Chest", stage + 1, stage + 300), 0);
    EXPECT_EQ(details(*s)["ChestSlots"], slots);
}

TEST_F(StageLootTest, RunesAreMergedWithTheirIds)
{
    auto s = openLoggedIn();
    int stage = findStageOffering(*s, "Rune", 30, 600);
    ASSERT_NE(stage, 0);
    Record offered = stageLoot(*s, stage)["Rune"];
    Record answer = merge(*s, "Rune");
    ASSERT_EQ(answer["RuneIds"].size(), offered.size());
    Record inventory = details(*s)["Runes"]["Inventory"];
    ASSERT_EQ(inventory.size(), offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(inventory[i]["Id"], answer["RuneIds"][i]["$oid"]);
        EXPECT_EQ(inventory[i]["Family"], offered[i]["Family"]);
        EXPECT_EQ(inventory[i]["Properties"].size(), offered[i]["Properties"].size());
    }
    EXPECT_EQ(merge(*s, "Rune"), (Record{{"RuneIds", Record::array()}}));
}

TEST_F(StageLootTest, UntilTheTutorialDropsThereAreNoEarlyChestsRunesOrArthurRelics)
{
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        TempFolder own;
        server::ServerOptions o = options(seed);
        o.folder = own.path();
        server::Server s(o);
        s.login();
        for (int stage = 1; stage < 40; ++stage) {
            reach(s, stage);
            Record loot = stageLoot(s, stage);
            if (stage < 10) {
                EXPECT_FALSE(loot.contains("Chest")) << stage;
            }
            if (stage < 30) {
                EXPECT_FALSE(loot.contains("Rune")) << stage;
            }
            if (loot.contains("Relics")) {
                EXPECT_EQ(loot["Relics"]["HeroType"], "Merlin") << stage;
            }
            EXPECT_EQ(goblinLoot(s, stage)["Relics"]["HeroType"], "Merlin") << stage;
        }
    }
}

TEST_F(StageLootTest, TheTutorialGetsItsForcedDrops)
{
    auto s = openLoggedIn();
    reach(*s, 10);
    Record chestStage = stageLoot(*s, 10, {{"TutorialChest", 1}});
    ASSERT_TRUE(chestStage.contains("Chest"));
    EXPECT_EQ(chestStage["Chest"][0]["Rarity"], "common");
    // The lesson's chest says so, so that the game replays the lesson only on it.
    EXPECT_EQ(merge(*s, "Chest")["ChestIds"],
              Record::array({Record{{"Id", 0}, {"Tutorial", true}}, Record{{"Id", 1}}}));
    // Done once, the step's retried request gets an ordinary bundle.
    reach(*s, 11);
    stageLoot(*s, 11);
    reach(*s, 10);
    EXPECT_EQ(stageLoot(*s, 10, {{"TutorialChest", 1}}).count("Chest"), stageLoot(*s, 10).count("Chest"));

    reach(*s, 30);
    Record runeStage = stageLoot(*s, 30, {{"TutorialRune", 1}});
    ASSERT_TRUE(runeStage.contains("Rune"));
    EXPECT_EQ(merge(*s, "Rune")["RuneIds"].size(), 1u);

    reach(*s, 40);
    Record relicStage = stageLoot(*s, 40, {{"TutorialRelics", 1}});
    ASSERT_TRUE(relicStage.contains("Relics"));
    EXPECT_EQ(relicStage["Relics"]["HeroType"], "Arthur");
    // Enough for Arthur's next star with what he holds, though the star may ask for more than the
    // table's least.
    EXPECT_GE(relicStage["Relics"]["Item"]["Amount"].get<int>(), nextStarRelics(*s, "Arthur"));
    merge(*s, "Relics");
    EXPECT_EQ(s->view()["relics"]["Arthur_Bronze"], relicStage["Relics"]["Item"]["Amount"]);
}

// A player who passed stage 40 before the rank-up lesson came meets its relics on a later boss.
TEST_F(StageLootTest, TheLessonRelicsGoWithALaterBossStage)
{
    auto s = openLoggedIn();
    reach(*s, 50);
    Record loot = stageLoot(*s, 50, {{"TutorialRelics", 1}});
    ASSERT_TRUE(loot.contains("Relics"));
    EXPECT_EQ(loot["Relics"]["HeroType"], "Arthur");
    EXPECT_GE(loot["Relics"]["Item"]["Amount"].get<int>(), nextStarRelics(*s, "Arthur"));
}

TEST_F(StageLootTest, TheLessonRuneGoesWithEveryBossStageAndIsGivenAnewUntilItsLessonEnds)
{
    auto s = openLoggedIn();
    // A player who passed stage 30 before the lesson came meets the rune on a later boss.
    reach(*s, 50);
    ASSERT_TRUE(stageLoot(*s, 50, {{"TutorialRune", 1}}).contains("Rune"));
    const std::string first = merge(*s, "Rune")["RuneIds"][0]["$oid"];
    // The lesson was left before its identify: the next boss gives the rune again, and the first
    // one goes, so that nobody gathers lesson runes by leaving.
    reach(*s, 60);
    Record again = stageLoot(*s, 60, {{"TutorialRune", 1}});
    ASSERT_TRUE(again.contains("Rune"));
    EXPECT_TRUE(again["Rune"][0].value("Tutorial", false));
    const std::string second = merge(*s, "Rune")["RuneIds"][0]["$oid"];
    EXPECT_NE(first, second);
    // Left again before the game moved on from that boss: the same stage's bundle, asked for
    // anew, holds the rune once more.
    Record same = stageLoot(*s, 60, {{"TutorialRune", 1}});
    ASSERT_TRUE(same.contains("Rune"));
    const std::string third = merge(*s, "Rune")["RuneIds"][0]["$oid"];
    EXPECT_NE(second, third);
    EXPECT_EQ(s->view()["runes"], 1);
}

// Until its lesson comes to the identify, the lesson's rune is the only one: no stage or goblin drops
// another, or the lesson would point at the wrong rune.
TEST_F(StageLootTest, NoOtherRuneDropsWhileTheLessonRuneIsHeld)
{
    auto s = openLoggedIn();
    reach(*s, 30);
    ASSERT_TRUE(stageLoot(*s, 30, {{"TutorialRune", 1}}).contains("Rune"));
    merge(*s, "Rune");
    for (int stage = 31; stage <= 150; ++stage) {
        reach(*s, stage);
        EXPECT_FALSE(stageLoot(*s, stage).contains("Rune")) << stage;
        EXPECT_FALSE(goblinLoot(*s, stage).contains("Rune")) << stage;
    }
    EXPECT_EQ(s->view()["runes"], 1);
}

TEST_F(StageLootTest, AForcedDropJoinsABundleAlreadyOnOffer)
{
    auto s = openLoggedIn();
    reach(*s, 10);
    Record plain = stageLoot(*s, 10);
    Record forced = stageLoot(*s, 10, {{"TutorialChest", 1}});
    EXPECT_TRUE(forced.contains("Chest"));
    EXPECT_EQ(forced["Mana"], plain["Mana"]);
}

TEST_F(StageLootTest, GoblinLootIsRolledOnceForEachStageBundle)
{
    auto s = openLoggedIn();
    reach(*s, 3);
    stageLoot(*s, 3);
    Record goblin = goblinLoot(*s, 3);
    merge(*s, "Gems", true);
    Record again = goblinLoot(*s, 3);
    EXPECT_EQ(amountOf(again["Gems"]), 0);
    EXPECT_EQ(again["Crystals"], goblin["Crystals"]);
    merge(*s, "Crystals", true);
    EXPECT_EQ(goblinLoot(*s, 3)["Crystals"]["Item"]["Amount"], 0);
}

} // namespace
} // namespace servertest
