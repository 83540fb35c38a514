// The runes table and its formulas: values over steps and stars, the rank-up points, prices that
// round half to even, and the weighted draws.

#include "RuneParameters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using rules::Rarity;
using rules::RuneParameters;

// A small table: one step of 10 levels for each rarity, every multiplier 1 but where a test says.
std::string table(double rarityMultiplier = 1, std::string extraRows = "")
{
    std::ostringstream t;
    // Rows that hold a single value put it in the second column, which the header calls
    // description. That is why a bad number in such a row is later reported under that name.
    t << "key;description;rune.property.xtype;rune.property.xstart;rune.property.xstep;rune.property."
         "weight\n";
    // Of the three properties this one alone has weight 1, which the draw test relies on.
    t << "rune.ares.property1;+{0}% attack;linear;0.1;0.01;1\n";
    t << "rune.ares.property2;x{0} damage;exponential;2;1;0\n";
    // With a step of 0 the value stays 0.125 at any level, which the text check shows as 12.50.
    t << "rune.zeus.property1;+{0}% shock;linear;0.125;0;0\n";
    const char* rarities[] = {"common", "uncommon", "rare", "supreme", "epic", "legendary"};
    for (const char* family : {"ares", "zeus"})
        for (const char* r : rarities) {
            t << "rune.weight.family." << family << "." << r << ";1;;;;\n";
            t << "rune.weight.property." << family << "." << r << ";1;;;;\n";
        }
    for (int i = 0; i < 6; ++i) {
        const char* r = rarities[i];
        t << "rune.upgrades.number." << r << ";10\n";
        t << "rune.upgrades.goldprice.exponential." << r << ";2\n";
        t << "rune.upgrades.successchance." << r << ";0.5\n";
        // Equal bounds take the spread out of the gold price, so the tests can name exact prices.
        t << "rune.upgrades.goldprice.upperbound." << r << ";100\n";
        t << "rune.upgrades.goldprice.lowerbound." << r << ";100\n";
        // Legendary is the last rank, so it has no rank-up price.
        if (i < 5)
            t << "rune.rankup.manaprice.upperbound." << r << ";200\nrune.rankup.manaprice.lowerbound." << r
              << ";100\n";
        t << "rune.weight.rarity." << r << ";1\n";
    }
    // Prices ending in .5 are there to tell half-to-even from other rounding.
    t << "rune.identify.property.gem.cost.rarity.exponential;1\nrune.identify.property1.gem.cost;12.5\n"
         "rune.identify.property2.gem.cost;13.5\nrune.reroll.multiple.times.cost.exponential;1\n"
         "rune.reroll.property1.gem.cost;2.5\nrune.reroll.property2.gem.cost;3.5\n"
         "rune.multiplier.propertyrarity;1\nrune.multiplier.propertyslot;1\nrune.multiplier.runerarity;"
      << rarityMultiplier << "\nrune.multiplier.runetype;1\nrune.multiplier.randomfactor;0.1\n"
      << extraRows;
    // Extra rows come last, after a complete table, so a test can repeat a key or add a stray row.
    return t.str();
}

rules::RuneDefinition rune(const RuneParameters& p, Rarity rarity,
                           std::vector<const rules::PropertyDefinition*> props)
{
    // The family is ares whatever properties are passed, and each property counts as common.
    // Family and properties are pointers handed out by the table, so take them from the same
    // RuneParameters that will read the rune.
    rules::RuneDefinition r{p.family("ares"), rarity, {}};
    for (const auto* d : props)
        r.properties.push_back({d, Rarity::Common});
    return r;
}

TEST(RuneParametersTest, StepsEndWhereRanksBegin)
{
    RuneParameters p = RuneParameters::parse(table());
    // Rare is the third rarity and each step has 10 levels: 3 * 10 = 30.
    EXPECT_EQ(p.maxLevel(Rarity::Rare), 30);
    EXPECT_TRUE(p.isMaxed(Rarity::Rare, 30));
    EXPECT_FALSE(p.isMaxed(Rarity::Rare, 29));
    // Two stars are ready at exactly 2 * 10 = 20; one level less or more is not.
    EXPECT_TRUE(p.isReadyToRankUp(20, 2));
    EXPECT_FALSE(p.isReadyToRankUp(19, 2));
    EXPECT_FALSE(p.isReadyToRankUp(21, 2));
    EXPECT_TRUE(p.isReadyToRankUp(0, 0));
    // Steps count from 0 here, so stepEnd(2) is 30, while a rune with two stars ranks up at 20.
    EXPECT_EQ(p.stepEnd(0), 10);
    EXPECT_EQ(p.stepEnd(2), 30);
}

TEST(RuneParametersTest, APropertyGrowsOnlyThroughItsOwnStep)
{
    RuneParameters p = RuneParameters::parse(table());
    const auto* attack = p.property("ares", 1);
    // The same property at both positions, so any difference in value comes from the position.
    rules::RuneDefinition r = rune(p, Rarity::Uncommon, {attack, attack});
    // Level 1, one star, position 0: 0.1 + 1 * 0.01.
    EXPECT_DOUBLE_EQ(p.propertyValue(r, 1, 1, 0), 0.11);
    // Position 1 keeps its start until its step begins at 10, and stops at its end, 20.
    EXPECT_DOUBLE_EQ(p.propertyValue(r, 8, 1, 1), 0.1);
    // Level 15 is 5 levels into the step that starts at 10, giving 0.15.
    EXPECT_DOUBLE_EQ(p.propertyValue(r, 15, 1, 1), attack->valueAt(5));
    EXPECT_DOUBLE_EQ(p.propertyValue(r, 40, 1, 1), attack->valueAt(10));
    RuneParameters doubled = RuneParameters::parse(table(2));
    rules::RuneDefinition d = rune(doubled, Rarity::Common, {doubled.property("ares", 1)});
    // The rarity multiplier applies once per star: 0.11 * 2 here, and 0.11 * 2 * 2 with two stars
    // below.
    EXPECT_DOUBLE_EQ(doubled.propertyValue(d, 1, 1, 0), 0.22);
    EXPECT_DOUBLE_EQ(doubled.propertyValue(d, 1, 2, 0), 0.44);
    EXPECT_EQ(p.valueText(rune(p, Rarity::Common, {p.property("zeus", 1)}), 1, 1, 0), "12.50");
}

TEST(RuneParametersTest, GemPricesRoundHalfToEven)
{
    RuneParameters p = RuneParameters::parse(table());
    // The identify price comes back unrounded, unlike the reroll prices below.
    EXPECT_DOUBLE_EQ(p.identifyCost(0, Rarity::Common), 12.5);
    // 2.5 goes down to 2, where rounding half up would give 3; 3.5 in the next check goes up to 4.
    EXPECT_EQ(p.rerollCost(0, 0, 0, {true, false}), 2);
    EXPECT_EQ(p.rerollCost(1, 0, 0, {false, true}), 4);
    // Each part is rounded before the sum: 4 + 4 = 8, where 3.5 + 3.5 would give 7.
    EXPECT_EQ(p.rerollCost(1, 0, 0, {true, true}), 8);
    EXPECT_EQ(p.rerollCost(1, 0, 0, {}), 0);
    EXPECT_DOUBLE_EQ(p.upgradeCost(1, 0, 0.7), 100);
    // The price doubles per step of the second argument: 100 * 2 * 2. The last argument changes
    // nothing because the bounds are equal.
    EXPECT_DOUBLE_EQ(p.upgradeCost(1, 2, 0.3), 400);
}

TEST(RuneParametersTest, DrawsWalkTheirWeights)
{
    RuneParameters p = RuneParameters::parse(table());
    // Stands in for the random source with a fixed number, so each draw has one known result.
    auto at = [](double v) { return [v] { return v; }; };
    // Every weight 0 away from the own family: the walk takes the first candidate.
    EXPECT_EQ(p.drawProperty("ares", 1, {p.property("ares", 1)}, at(0.5))->id, "rune.ares.property2");
    // Position 0 draws inside the own family; with everything ignored, uniformly among all.
    EXPECT_EQ(p.drawProperty("zeus", 0, {p.property("zeus", 1)}, at(0.1))->family, "zeus");
    // Starts as true so that the legendary call has to clear it, not merely leave it alone.
    bool improved = true;
    EXPECT_EQ(RuneParameters::rerollRarity(Rarity::Legendary, at(0.99), improved), Rarity::Legendary);
    EXPECT_FALSE(improved);
    // A high draw lifts the rarity by one rank, and a draw of 0 below drops it by two.
    EXPECT_EQ(RuneParameters::rerollRarity(Rarity::Rare, at(0.99), improved), Rarity::Supreme);
    EXPECT_TRUE(improved);
    EXPECT_EQ(RuneParameters::rerollRarity(Rarity::Rare, at(0.0), improved), Rarity::Common);
    // Weights that sum to 0 still give a result, the first rarity.
    EXPECT_EQ(RuneParameters::drawRarity({0, 0, 0, 0, 0, 0}, at(0.0)), Rarity::Common);
}

TEST(RuneParametersTest, FaultsInTheTableStopTheLoad)
{
    // The table already has this key, so the extra row is a duplicate.
    EXPECT_THROW(RuneParameters::parse(table(1, "rune.multiplier.runetype;1\n")), std::invalid_argument);
    std::string missing = table();
    // 31 characters are the whole row with its value and line end, so the key is missing and no
    // broken row is left behind.
    missing.erase(missing.find("rune.multiplier.propertyslot"), 31);
    EXPECT_THROW(RuneParameters::parse(missing), std::invalid_argument);
    // The header has six columns and this row fills a seventh.
    EXPECT_THROW(RuneParameters::parse(table(1, "rune.stray;1;;;;;9\n")), std::invalid_argument);
    // The unchanged table loads without a problem, so the throws above come from the changes.
    EXPECT_TRUE(RuneParameters::parse(table()).problems().empty());
}

// A cell that does not read costs that value alone: it counts as 1, or as linear, and is named.
TEST(RuneParametersTest, AMalformedCellFallsBackAndIsNamed)
{
    std::string text = table();
    // The capital letter makes the word unreadable, and the fallback happens to be the same
    // progression. The trailing 0.1; keeps the search off the zeus row, whose start is 0.125.
    text.replace(text.find(";linear;0.1;"), 12, ";Linear;0.1;");
    text.replace(text.find("successchance.rare;0.5"), 22, "successchance.rare;half");
    text.replace(text.find("upgrades.number.epic;10"), 23, "upgrades.number.epic;9.9");
    RuneParameters p = RuneParameters::parse(text);
    EXPECT_EQ(p.property("ares", 1)->progression, rules::Progression::Linear);
    EXPECT_DOUBLE_EQ(p.steps()[2].successChance, 1);
    // 9.9 is cut to 9 and not counted as malformed, which is why two problems are named for three
    // changed cells.
    EXPECT_EQ(p.steps()[4].amount, 9);
    ASSERT_EQ(p.problems().size(), 2u);
    // A property row is reported by its family, a single-value row by its full key.
    EXPECT_EQ(p.problems()[0],
              "The key \"rune.property.xtype\" of property \"ares\" has an incorrect format!");
    EXPECT_EQ(
        p.problems()[1],
        "The key \"description\" of property \"rune.upgrades.successchance.rare\" has an incorrect format!");
}

TEST(RuneParametersTest, TheShippedTableReads)
{
    std::ifstream in(std::filesystem::path(SERVER_TABLES_DIR) / "runeparameters.txt");
    std::stringstream text;
    text << in.rdbuf();
    RuneParameters p = RuneParameters::parse(text.str());
    EXPECT_EQ(p.families().size(), 12u);
    EXPECT_EQ(p.rerollPositions(), 6u);
    // The wounded-enemy multiplier of Ares is above 1 at every rarity, level and star.
    const auto* wounded = p.property("ares", 2);
    // Asserted because the pointer goes into the rune below.
    ASSERT_NE(wounded, nullptr);
    // A zeus rune may carry an ares property here because position 1, unlike position 0, is not
    // tied to the rune's own family.
    rules::RuneDefinition r{p.family("zeus"),
                            Rarity::Uncommon,
                            {{p.property("zeus", 1), Rarity::Common}, {wounded, Rarity::Common}}};
    EXPECT_GT(p.propertyValue(r, 1, 1, 1), 1.0);
}

} // namespace
