// The server's rune events: equips that displace, upgrade rolls that stop at a step's end, rank-ups,
// paid and tutorial identification, and rerolls checked against the table.

#include "ServerFixture.h"

#include "Rarity.h"

#include <gtest/gtest.h>

namespace servertest {
namespace {

class RuneEventsTest : public ServerTest
{
protected:
    // A stage's loot merged until the account holds a rune; its record.
    Record lootRune(server::Server& s, Record extra = Record::object())
    {
        for (int stage = 30; stage < 600; ++stage) {
            reach(s, stage);
            Record attributes{{"Stage", stage}};
            attributes.update(extra);
            Record loot = send(s, "GetEnemyStageLoot", attributes).scriptData["EnemyStageLoot"];
            if (!loot.contains("Rune")) continue;
            send(s, "MergeEnemyDropLoot", {{"Loot", "Rune"}});
            return details(s)["Runes"]["Inventory"].back();
        }
        ADD_FAILURE() << "no stage offered a rune";
        return {};
    }
    Record runeById(server::Server& s, const std::string& id)
    {
        Record runes = details(s)["Runes"];
        for (const char* list : {"Inventory", "Equipped"})
            for (const Record& r : runes[list])
                if (r["Id"] == id) return r;
        return {};
    }
};

TEST_F(RuneEventsTest, AnEquipDisplacesTheRuneInItsSlot)
{
    auto s = openLoggedIn();
    Record first = lootRune(*s);
    Record second = lootRune(*s);
    while (second["Slot"] != first["Slot"])
        second = lootRune(*s);
    std::string a = first["Id"], b = second["Id"];
    EXPECT_FALSE(send(*s, "RuneEquip", {{"Id", a}, {"Hero", "Merlin"}}).failed());
    // A repeated equip is taken as it comes: the game undoes what it must.
    EXPECT_FALSE(send(*s, "RuneEquip", {{"Id", a}, {"Hero", "Merlin"}}).failed());
    EXPECT_FALSE(send(*s, "RuneEquip", {{"Id", b}, {"Hero", "Merlin"}}).failed());
    EXPECT_EQ(runeById(*s, b)["Hero"], "Merlin");
    EXPECT_FALSE(runeById(*s, a).contains("Hero"));
    EXPECT_FALSE(send(*s, "RuneUnequip", {{"Id", b}}).failed());
    EXPECT_EQ(details(*s)["Runes"]["Equipped"].size(), 0u);
    EXPECT_EQ(errorCode(send(*s, "RuneEquip", {{"Id", "nothing"}, {"Hero", "Merlin"}})), "RuneNotOwned");
    EXPECT_EQ(errorCode(send(*s, "RuneEquip", {{"Id", a}, {"Hero", "Edith"}})), "HeroNotOwned");
}

TEST_F(RuneEventsTest, UpgradesRollUntilTheStepEndsAndEveryAnswerCarriesBothPrices)
{
    auto s = openLoggedIn();
    Record rune = lootRune(*s);
    while (rune["Rarity"] == "common")
        rune = lootRune(*s);
    std::string id = rune["Id"];
    int level = rune["Level"];
    for (int roll = 0; roll < 200; ++roll) {
        server::Answer answer = send(*s, "RuneUpgrade", {{"Id", id}});
        if (answer.failed()) {
            EXPECT_EQ(errorCode(answer), "RuneNeedsRankUp");
            break;
        }
        Record upgraded = answer.scriptData["Upgrade"];
        EXPECT_TRUE(upgraded["UpgradeCost"].contains("Gold"));
        EXPECT_TRUE(upgraded["RankUpCost"].contains("Mana"));
        // A failed roll keeps the level; either way the game pays the gold.
        level += upgraded["Success"].get<bool>() ? 1 : 0;
        EXPECT_EQ(upgraded["Level"], level);
    }
    Record atEnd = runeById(*s, id);
    EXPECT_EQ(atEnd["Properties"][0]["State"], "Enabled");
    // The rank-up wants mana the new account lacks.
    EXPECT_EQ(errorCode(send(*s, "RuneRankUp", {{"Id", id}})), "NotEnoughMana");
    // Tutorial events are for the tutorial's rune only.
    EXPECT_EQ(errorCode(send(*s, "RuneRankUp", {{"Id", id}, {"Tutorial", 1}})), "BadTutorialCase");
}

TEST_F(RuneEventsTest, TheTutorialRuneTakesItsLessonForFree)
{
    auto s = openLoggedIn();
    Record rune = lootRune(*s, {{"TutorialRune", 1}});
    ASSERT_EQ(rune["Rarity"], "rare");
    EXPECT_EQ(rune["Slot"], 1);
    EXPECT_EQ(rune["Stars"], 2);
    EXPECT_EQ(rune["Properties"][1]["State"], "IdentifyGems");
    EXPECT_EQ(rune["Properties"][2]["State"], "Unknown");
    std::string id = rune["Id"];
    int gems = details(*s).value("Gems", 0);
    for (int i = 0; i < 2; ++i) {
        Record up = send(*s, "RuneUpgrade", {{"Id", id}, {"Tutorial", 1}}).scriptData["Upgrade"];
        EXPECT_TRUE(up["Success"].get<bool>());
    }
    Record ready = runeById(*s, id);
    EXPECT_EQ(ready["Properties"][1]["State"], "Enabled");
    Record ranked = send(*s, "RuneRankUp", {{"Id", id}, {"Tutorial", 1}}).scriptData["RankUp"];
    EXPECT_EQ(ranked["Stars"], 3);
    EXPECT_EQ(ranked["Properties"][2]["State"], "IdentifyGems");
    EXPECT_FALSE(
        send(*s, "RuneIdentifyProperty", {{"Id", id}, {"PropertyId", "2"}, {"Tutorial", 1}}).failed());
    EXPECT_EQ(runeById(*s, id)["Properties"][2]["State"], "Enabled");
    EXPECT_EQ(details(*s).value("Gems", 0), gems);
    // Identified once, it is for sale no more.
    EXPECT_EQ(errorCode(send(*s, "RuneIdentifyProperty", {{"Id", id}, {"PropertyId", "2"}})), "NotAllowed");
}

TEST_F(RuneEventsTest, ARerollIsStoredOnlyAsTheTableAllows)
{
    auto s = openLoggedIn();
    Record rune = lootRune(*s);
    std::string id = rune["Id"];
    auto sent = [&](const Record& held, bool rarity, bool property) {
        Record list = Record::array();
        for (const Record& p : held["Properties"])
            list.push_back(Record{
                {"Family", p["Definition"]["Family"]},
                {"PropertyId", p["Definition"]["PropertyId"]},
                {"Rarity", p["Rarity"]},
                {"RerollRarityPivot", p["RerollRarityPivot"]},
                {"RerollRarityMultiplier", p["RerollRarityMultiplier"].get<int>() + (rarity ? 1 : 0)},
                {"RerollPropertyMultiplier", p["RerollPropertyMultiplier"].get<int>() + (property ? 1 : 0)}});
        return list;
    };
    std::size_t count = rune["Properties"].size();
    // A free reroll of every part of every property: two points a property, taken on trust.
    EXPECT_FALSE(send(*s, "RuneReroll",
                      {{"Id", id},
                       {"Properties", sent(rune, true, true)},
                       {"FreeRerolls", static_cast<int>(2 * count)}})
                     .failed());
    Record held = runeById(*s, id);
    EXPECT_EQ(held["Properties"][0]["RerollPropertyMultiplier"], 1);
    EXPECT_EQ(errorCode(send(*s, "RuneReroll",
                             {{"Id", id}, {"Properties", sent(held, true, true)}, {"FreeRerolls", 1}})),
              "BadReroll");
    // Counts that jump, or a property that changes without its toggle, are refused.
    Record jump = sent(held, false, false);
    jump[0]["RerollRarityMultiplier"] = 5;
    EXPECT_EQ(errorCode(send(*s, "RuneReroll", {{"Id", id}, {"Properties", jump}, {"FreeRerolls", 0}})),
              "BadReroll");
    Record gemsWrong = sent(held, true, false);
    EXPECT_EQ(errorCode(send(*s, "RuneReroll", {{"Id", id}, {"Properties", gemsWrong}, {"Gems", 1}})),
              "BadReroll");
    // A rarity the draw cannot give, or a pivot that moves without the rarity rising by one, is
    // refused, and the rune stays as it was. (A word that is no rarity fails the event's own schema.)
    const std::string pivot = held["Properties"][0]["RerollRarityPivot"];
    const int pivotRank = static_cast<int>(*rules::rarityFromWord(pivot));
    // Three below or two above the pivot, whichever the rarities reach.
    const std::string outside = std::string(
        rules::rarityWord(static_cast<rules::Rarity>(pivotRank >= 3 ? pivotRank - 3 : pivotRank + 2)));
    const std::string moved = std::string(
        rules::rarityWord(static_cast<rules::Rarity>(pivotRank < 4 ? pivotRank + 1 : pivotRank - 1)));
    for (const auto& [rarity, nextPivot] :
         std::vector<std::pair<std::string, std::string>>{{outside, outside}, {pivot, moved}}) {
        SCOPED_TRACE(rarity + " " + nextPivot);
        Record claim = sent(held, true, false);
        claim[0]["Rarity"] = rarity;
        claim[0]["RerollRarityPivot"] = nextPivot;
        EXPECT_EQ(
            errorCode(send(*s, "RuneReroll",
                           {{"Id", id}, {"Properties", claim}, {"FreeRerolls", static_cast<int>(count)}})),
            "BadReroll");
    }
    EXPECT_EQ(runeById(*s, id)["Properties"][0]["Rarity"], held["Properties"][0]["Rarity"]);
    EXPECT_FALSE(
        send(*s, "RuneReroll",
             {{"Id", id}, {"Properties", sent(held, true, false)}, {"FreeRerolls", static_cast<int>(count)}})
            .failed())
        << "a rarity reroll that lands on its pivot is stored";
}

} // namespace
} // namespace servertest
