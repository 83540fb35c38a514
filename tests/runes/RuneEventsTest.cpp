// The server's rune events: equips that displace, upgrade rolls that stop at a step's end, rank-ups,
// paid and tutorial identification, and rerolls checked against the table.

#include "ServerFixture.h"

#include "Rarity.h"
#include "RuneParameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace servertest {
namespace {

// Plays rune events against a server opened through ServerTest and checks both the answer and the
// account that is stored afterwards. A test gets its rune by looting stages with lootRune, keeps
// the Id, sends events that name that Id, and reads the rune again with runeById. A Record read
// before an event is a copy and does not follow the account, so state has to be fetched again
// after a change. The reroll test also parses the rune table itself, to build claims the table
// allows and claims it refuses.
class RuneEventsTest : public ServerTest
{
protected:
    // A stage's loot merged until the account holds a rune; its record.
    Record lootRune(server::Server& s, Record extra = Record::object())
    {
        // The walk starts at stage 30, where the tutorial test's extra TutorialRune attribute is
        // tried first; stages 20 and 35 refuse that attribute. Repeated calls walk from 30 again.
        // The merged rune is taken as the last entry of Inventory, so this relies on new runes
        // being appended there.
        for (int stage = 30; stage < 600; ++stage) {
            reach(s, stage);
            Record attributes{{"Stage", stage}};
            attributes.update(extra);
            Record loot = send(s, "GetEnemyStageLoot", attributes).scriptData["EnemyStageLoot"];
            if (!loot.contains("Rune")) continue;
            send(s, "MergeEnemyDropLoot", {{"Loot", "Rune"}});
            return details(s)["Runes"]["Inventory"].back();
        }
        // FAIL() returns from void functions only, so the failure is recorded with ADD_FAILURE and
        // the caller gets a null Record.
        ADD_FAILURE() << "no stage offered a rune";
        return {};
    }
    static rules::RuneParameters shippedRuneTable()
    {
        // A file that does not open leaves the text empty, so the fault shows up in parse and not
        // here.
        std::ifstream in(std::string(SERVER_TABLES_DIR) + "/runeparameters.txt");
        std::stringstream text;
        text << in.rdbuf();
        return rules::RuneParameters::parse(text.str());
    }
    // Finds a rune wherever it lies, worn or not, so tests need not know which list an event moved
    // it to. An Id in neither list gives a null Record, which differs from any rune read earlier.
    Record runeById(server::Server& s, const std::string& id)
    {
        // Held in a local because the loops below take references into it.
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
    // Runes in different slots would not displace each other, so looting goes on until both share
    // one. The runes passed over stay in the inventory.
    while (second["Slot"] != first["Slot"])
        second = lootRune(*s);
    std::string a = first["Id"], b = second["Id"];
    EXPECT_FALSE(send(*s, "RuneEquip", {{"Id", a}, {"Hero", "Merlin"}}).failed());
    // A repeated equip is taken as it comes: the game undoes what it must.
    EXPECT_FALSE(send(*s, "RuneEquip", {{"Id", a}, {"Hero", "Merlin"}}).failed());
    // The slot still holds the first rune and no unequip was sent, so this equip has to take it
    // off.
    EXPECT_FALSE(send(*s, "RuneEquip", {{"Id", b}, {"Hero", "Merlin"}}).failed());
    EXPECT_EQ(runeById(*s, b)["Hero"], "Merlin");
    // An unworn rune has no Hero field at all, so the check is for the key and not for an empty
    // name.
    EXPECT_FALSE(runeById(*s, a).contains("Hero"));
    EXPECT_FALSE(send(*s, "RuneUnequip", {{"Id", b}}).failed());
    // Zero proves the displacement too: had the first rune stayed in Equipped, it would still be
    // here after the second came off.
    EXPECT_EQ(details(*s)["Runes"]["Equipped"].size(), 0u);
    EXPECT_EQ(errorCode(send(*s, "RuneEquip", {{"Id", "nothing"}, {"Hero", "Merlin"}})), "RuneNotOwned");
    // The rune is owned, so the hero is what fails: a new account has Merlin and Arthur.
    EXPECT_EQ(errorCode(send(*s, "RuneEquip", {{"Id", a}, {"Hero", "Edith"}})), "HeroNotOwned");
}

TEST_F(RuneEventsTest, UpgradesRollUntilTheStepEndsAndEveryAnswerCarriesBothPrices)
{
    auto s = openLoggedIn();
    Record rune = lootRune(*s);
    // A common rune has a single step, so its end is its highest level and there is no rank-up to
    // ask for. Any higher rarity has a further step.
    while (rune["Rarity"] == "common")
        rune = lootRune(*s);
    std::string id = rune["Id"];
    int level = rune["Level"];
    // Rolls are drawn, so the number needed to reach the step's end is unknown; 200 caps the loop,
    // and the first refusal ends it.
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

// The switch scripts use for a known outcome: a lost roll keeps the level, a won one raises it.
TEST_F(RuneEventsTest, TheLuckSwitchSettlesUpgradeRolls)
{
    auto s = openLoggedIn();
    Record rune = lootRune(*s);
    std::string id = rune["Id"];
    // Both checks measure from this level: the lost roll adds nothing, so the won roll after it
    // lands on level + 1 and not level + 2.
    const int level = rune["Level"];
    // The outcome is set on the server and not in the event, so the two requests below are
    // identical.
    s->setUpgradeLuck(false);
    Record lost = send(*s, "RuneUpgrade", {{"Id", id}}).scriptData["Upgrade"];
    EXPECT_FALSE(lost["Success"].get<bool>());
    EXPECT_EQ(lost["Level"], level);
    s->setUpgradeLuck(true);
    Record won = send(*s, "RuneUpgrade", {{"Id", id}}).scriptData["Upgrade"];
    EXPECT_TRUE(won["Success"].get<bool>());
    EXPECT_EQ(won["Level"], level + 1);
}

TEST_F(RuneEventsTest, TheTutorialRuneTakesItsLessonForFree)
{
    auto s = openLoggedIn();
    Record rune = lootRune(*s, {{"TutorialRune", 1}});
    // Asserted, not expected, because the lines below index Properties up to 2 and a rare rune is
    // the lowest rarity with three properties.
    ASSERT_EQ(rune["Rarity"], "rare");
    EXPECT_EQ(rune["Slot"], 1);
    EXPECT_EQ(rune["Stars"], 2);
    // Two stars put position 1 up for identification while position 2 stays hidden until the third
    // star.
    EXPECT_EQ(rune["Properties"][1]["State"], "IdentifyGems");
    EXPECT_EQ(rune["Properties"][2]["State"], "Unknown");
    std::string id = rune["Id"];
    int gems = details(*s).value("Gems", 0);
    // The luck switch is not used here, yet both tutorial rolls have to win.
    for (int i = 0; i < 2; ++i) {
        Record up = send(*s, "RuneUpgrade", {{"Id", id}, {"Tutorial", 1}}).scriptData["Upgrade"];
        EXPECT_TRUE(up["Success"].get<bool>());
    }
    Record ready = runeById(*s, id);
    // No identify event was sent for position 1; the tutorial upgrades opened it.
    EXPECT_EQ(ready["Properties"][1]["State"], "Enabled");
    Record ranked = send(*s, "RuneRankUp", {{"Id", id}, {"Tutorial", 1}}).scriptData["RankUp"];
    EXPECT_EQ(ranked["Stars"], 3);
    EXPECT_EQ(ranked["Properties"][2]["State"], "IdentifyGems");
    // The PropertyId sent here is a position in Properties, counted from 0 and written as a
    // string. It is not the PropertyId inside a property's Definition, which counts from 1 within
    // a family.
    EXPECT_FALSE(
        send(*s, "RuneIdentifyProperty", {{"Id", id}, {"PropertyId", "2"}, {"Tutorial", 1}}).failed());
    EXPECT_EQ(runeById(*s, id)["Properties"][2]["State"], "Enabled");
    // Compared with the balance read before the first tutorial event, so the upgrades, the rank-up
    // and the identification are covered together.
    EXPECT_EQ(details(*s).value("Gems", 0), gems);
    // Identified once, it is for sale no more.
    EXPECT_EQ(errorCode(send(*s, "RuneIdentifyProperty", {{"Id", id}, {"PropertyId", "2"}})), "NotAllowed");
}

TEST_F(RuneEventsTest, ARerollIsStoredOnlyAsTheTableAllows)
{
    auto s = openLoggedIn();
    // A fresh rune knows only its first property; one whose first rarity can still be rerolled.
    Record rune = lootRune(*s);
    // Two properties are needed because the refused claims below copy or change the one at
    // position 1. A legendary first rarity has nowhere to rise.
    while (rune["Properties"].size() < 2 || rune["Properties"][0]["Rarity"] == "legendary")
        rune = lootRune(*s);
    std::string id = rune["Id"];
    const rules::RuneParameters table = shippedRuneTable();
    // Builds the full property list a reroll event carries from a stored rune, raising the counts
    // at position 0 by one for each flag set. A property never rerolled may lack the reroll
    // fields, so its pivot falls back to its own rarity and its counts to 0. With counts of 0,
    // sent(r, true, false) gives a rarity count of 1 and a property count of 0.
    auto sent = [&](const Record& held, bool rarity, bool property) {
        Record list = Record::array();
        for (const Record& p : held["Properties"])
            list.push_back(Record{{"Family", p["Definition"]["Family"]},
                                  {"PropertyId", p["Definition"]["PropertyId"]},
                                  {"Rarity", p["Rarity"]},
                                  {"RerollRarityPivot", p.value("RerollRarityPivot", p["Rarity"])},
                                  {"RerollRarityMultiplier", p.value("RerollRarityMultiplier", 0)},
                                  {"RerollPropertyMultiplier", p.value("RerollPropertyMultiplier", 0)}});
        list[0]["RerollRarityMultiplier"] = list[0]["RerollRarityMultiplier"].get<int>() + (rarity ? 1 : 0);
        list[0]["RerollPropertyMultiplier"] =
            list[0]["RerollPropertyMultiplier"].get<int>() + (property ? 1 : 0);
        return list;
    };
    // The first place draws from the rune's own family, never a property the rune holds.
    auto held = [](const Record& r, const std::string& family, int number) {
        for (const Record& p : r["Properties"])
            if (p["Definition"]["Family"] == family && p["Definition"]["PropertyId"] == number) return true;
        return false;
    };
    // Makes a property reroll the server should accept: the count goes up by one and the first
    // number the rune does not hold is taken. If it holds number 1 of its family and not 2, the
    // claim says 2. Family is left alone, as position 0 already belongs to the rune's own.
    auto redrawn = [&](const Record& r) {
        Record list = sent(r, false, true);
        const std::string family = r["Family"];
        // Property numbers count from 1, so the bound is inclusive.
        for (int n = 1; n <= static_cast<int>(table.family(family)->properties.size()); ++n)
            if (!held(r, family, n)) {
                list[0]["PropertyId"] = n;
                return list;
            }
        ADD_FAILURE() << "the family has nothing left to draw";
        return list;
    };
    EXPECT_FALSE(
        send(*s, "RuneReroll", {{"Id", id}, {"Properties", redrawn(rune)}, {"FreeRerolls", 1}}).failed());
    // The state every refused claim below is built from, and the one the rune is compared with at
    // the end.
    Record after = runeById(*s, id);
    EXPECT_EQ(after["Properties"][0]["RerollPropertyMultiplier"], 1);
    // A valid claim apart from its price: one count rises, so it costs one free reroll and not
    // two.
    EXPECT_EQ(
        errorCode(send(*s, "RuneReroll", {{"Id", id}, {"Properties", redrawn(after)}, {"FreeRerolls", 2}})),
        "BadReroll");
    // Each of these is refused, and the rune stays as it was.
    Record repeated = sent(after, false, true);
    // Copies the property at position 1 into position 0, so the rune would hold it twice.
    repeated[0]["Family"] = after["Properties"][1]["Definition"]["Family"];
    repeated[0]["PropertyId"] = after["Properties"][1]["Definition"]["PropertyId"];
    Record foreign = sent(after, false, true);
    for (const rules::RuneFamily& f : table.families())
        if (f.name != after["Family"]) {
            foreign[0]["Family"] = f.name;
            foreign[0]["PropertyId"] = 1;
            break;
        }
    // Position 1 of this fresh rune is not identified yet, so its count must not grow, even by the
    // one step allowed elsewhere.
    Record hidden = sent(after, false, false);
    hidden[1]["RerollPropertyMultiplier"] = hidden[1]["RerollPropertyMultiplier"].get<int>() + 1;
    Record jump = sent(after, false, false);
    jump[0]["RerollRarityMultiplier"] = 5;
    // A rarity the draw cannot give, or a pivot that moves without the rarity rising by one.
    // (A word that is no rarity fails the event's own schema.)
    const std::string pivot = after["Properties"][0]["RerollRarityPivot"];
    // Ranks run from 0 for common to 5 for legendary, so neighbours can be reached by adding and
    // subtracting.
    const int pivotRank = static_cast<int>(*rules::rarityFromWord(pivot));
    Record outside = sent(after, true, false);
    // A draw reaches from two ranks below the pivot to one above. From supreme, rank 3, this picks
    // common at 0; from common, rank 0, it picks rare at 2. Both lie one rank beyond the reach.
    // The pivot gets the same word, so the distance is what is wrong.
    outside[0]["Rarity"] = outside[0]["RerollRarityPivot"] = std::string(
        rules::rarityWord(static_cast<rules::Rarity>(pivotRank >= 3 ? pivotRank - 3 : pivotRank + 2)));
    Record moved = sent(after, true, false);
    moved[0]["RerollRarityPivot"] = std::string(
        rules::rarityWord(static_cast<rules::Rarity>(pivotRank < 4 ? pivotRank + 1 : pivotRank - 1)));
    // Rarity stays on the old pivot while the claimed pivot shifts by one rank, for example common
    // with a pivot of uncommon.
    moved[0]["Rarity"] = pivot;
    // The number beside a claim is the FreeRerolls sent with it. It is 1 where one count was
    // raised, so the price fits and the claim itself has to cause the refusal.
    const std::vector<std::pair<const char*, std::pair<Record, int>>> refused{
        {"a property the rune holds", {repeated, 1}}, {"another family at the first place", {foreign, 1}},
        {"an unidentified property", {hidden, 1}},    {"counts that jump", {jump, 0}},
        {"a rarity out of reach", {outside, 1}},      {"a pivot that moves alone", {moved, 1}}};
    for (const auto& [why, claim] : refused) {
        SCOPED_TRACE(why);
        EXPECT_EQ(errorCode(send(*s, "RuneReroll",
                                 {{"Id", id}, {"Properties", claim.first}, {"FreeRerolls", claim.second}})),
                  "BadReroll");
    }
    // The same list is accepted further down with one free reroll; here just the payment differs.
    EXPECT_EQ(errorCode(send(*s, "RuneReroll",
                             {{"Id", id}, {"Properties", sent(after, true, false)}, {"Gems", 1}})),
              "BadReroll");
    // Compares the whole record, so a refused claim that had stored even one field would show.
    EXPECT_EQ(runeById(*s, id), after);
    EXPECT_FALSE(
        send(*s, "RuneReroll", {{"Id", id}, {"Properties", sent(after, true, false)}, {"FreeRerolls", 1}})
            .failed())
        << "a rarity reroll that lands on its pivot is stored";
}

// A position is checked as sent, a negative one included, before it picks a property.
TEST_F(RuneEventsTest, AnIdentifyOutsideTheRuneIsRefused)
{
    auto s = openLoggedIn();
    std::string id = lootRune(*s)["Id"];
    // One position below the range, one past the end, as a rune has at most six properties at 0 to
    // 5, and one that is not whole.
    for (const char* position : {"-1", "6", "1.5"}) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(send(*s, "RuneIdentifyProperty", {{"Id", id}, {"PropertyId", position}}).failed());
    }
}

} // namespace
} // namespace servertest
