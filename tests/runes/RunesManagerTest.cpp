// The game's rune model: local ids, equips that displace, upgrade answers that reach a rank-up,
// rank-ups that reveal, and rerolls whose counts grow before their draws.

#include "RunesManager.h"
#include "TempPreferences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Drives the game's rune model directly on the shipped table, with hand-made records where a
// service answer would come. Each test builds its own RunesManager, adds runes with
// AddAndEquipRune and from then on names them by local ids such as rune0, not by the uuid in the
// record. Upgrades, rank-ups and rerolls act on the model that GetRuneBy returns, and their
// results are read from RuneDisplayData or from that model.
std::string shippedTable()
{
    std::ifstream in(std::string(SERVER_TABLES_DIR) + "/runeparameters.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

OfflineBonusesData::Rune record(const std::string& uuid, const std::string& rarity, int slot,
                                const std::string& hero = {})
{
    OfflineBonusesData::Rune r;
    r.Id = uuid;
    r.Hero = hero;
    r.Family = "ares";
    r.Rarity = rarity;
    r.Slot = slot;
    // Level and stars start at 0, below the lowest value the model shows, so tests can see them
    // lifted to 1.
    r.Level = 0;
    r.Stars = 0;
    r.UpgradeCost.Gold = "150";
    r.RankUpCost.Mana = "700";
    // One property per rank: common gets 1, uncommon 2, rare 3.
    int count = static_cast<int>(rules::Util::GetRarity(rarity)) + 1;
    for (int i = 0; i < count; ++i) {
        OfflineBonusesData::RuneProperty p;
        p.Rarity = "common";
        p.State = i == 0 ? "Unknown" : "Unknown";
        p.Definition.Family = "ares";
        // Numbers cycle through 1, 2, 3, so a rune with up to three properties holds no number
        // twice.
        p.Definition.PropertyId = i % 3 + 1;
        r.Properties.push_back(p);
    }
    return r;
}

TEST(RunesManagerTest, WornRunesTakeTheSmallestFreeIdsAndDisplaceOnEquip)
{
    RunesManager m(shippedTable());
    m.AddAndEquipRune(record("a", "rare", 2, "Merlin"));
    m.AddAndEquipRune(record("b", "uncommon", 3, "Merlin"));
    EXPECT_NE(m.GetRuneBy("rune0"), nullptr);
    EXPECT_EQ(m.GetRuneBy("rune1")->uuid, "b");
    // Level and stars never fall below 1; the first property is always identified.
    RuneDisplayData d = m.CreateDisplayData("rune0");
    EXPECT_EQ(d.Level, 1);
    EXPECT_EQ(d.StarsCount, 1);
    EXPECT_EQ(d.Properties[0].State, PropertyState::Enabled);
    // The rare rune counts 3 and the uncommon one 2, and the hero's power is the sum of both.
    EXPECT_EQ(m.RunePower("Merlin"), 3 + 2);
    m.UnequipRune("Merlin", "rune0", 2);
    EXPECT_EQ(m.inventory().size(), 1u);
    // The rune keeps its local id while it lies in the inventory, so another hero can put it on by
    // the same name.
    m.EquipRune("Arthur", "rune0", 2);
    EXPECT_EQ(m.WearerOf("rune0"), "Arthur");
    EXPECT_TRUE(m.inventory().empty());
}

TEST(RunesManagerTest, AnUpgradeToTheStepsEndReadiesTheRankUpWhichRevealsTheNextProperty)
{
    TempPreferences store;
    RunesManager m(shippedTable());
    m.AddAndEquipRune(record("a", "rare", 1, "Merlin"));
    auto rune = m.GetRuneBy("rune0");
    int end = m.RunesData().stepEnd(0);
    // One level short of the step's end, so the lost roll has to leave it there and a single won
    // roll reaches the end.
    rune->setLevel(end - 1);
    RuneDisplayData d;
    m.TryUpgradeRune(*rune, d, false);
    EXPECT_EQ(d.Level, end - 1);
    m.TryUpgradeRune(*rune, d, true);
    EXPECT_TRUE(d.CanRankUp);
    OfflineBonusesData::Rune answer;
    // The answer fills in just the new gold price, sent as text; it replaces the 150 of the
    // record.
    answer.UpgradeCost.Gold = "900";
    m.TryRankUpRune(*rune, d, answer, 0);
    EXPECT_EQ(d.StarsCount, 2);
    EXPECT_EQ(d.UpgradeCost, 900);
    // The second star moves position 1 from Unknown to being offered for gems, now with a price.
    EXPECT_EQ(d.Properties[1].State, PropertyState::IdentifyGems);
    EXPECT_GT(d.Properties[1].IdentifyCost, 0);
    EXPECT_FALSE(d.CanRankUp);
}

TEST(RunesManagerTest, RerollCountsGrowAndPricesFollowThem)
{
    RunesManager m(shippedTable());
    m.AddAndEquipRune(record("a", "uncommon", 1, "Merlin"));
    std::vector<rules::RerollToggles> both{{true, true}, {true, true}};
    EXPECT_EQ(RunesManager::CalculateRerollCostFree(both), 4);
    EXPECT_EQ(RunesManager::CalculateRerollCostFree({{}, {}}), 0);
    // Taken before the reroll, because the same toggles cost more once the counts have grown.
    std::int64_t first = m.CalculateRerollCost("rune0", both);
    auto rune = m.GetRuneBy("rune0");
    m.RerollRune(*rune, both);
    EXPECT_EQ(rune->properties[1].RerollPropertyMultiplier, 1);
    EXPECT_GT(m.CalculateRerollCost("rune0", both), first);
    platform::Record stored = m.RerolledProperties(*rune);
    // An uncommon rune has two properties, and the stored list carries both.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]["RerollRarityMultiplier"], 1);
    // Position 0 stays within the rune's own family.
    EXPECT_EQ(stored[0]["Family"], "ares");
}

} // namespace
