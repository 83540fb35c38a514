/*
 * Checks how the stage and enemy tables are read, first on small texts written by the tests and
 * then on the shipped tables. The fixture points TextResources at its own map, a test fills that
 * map, and parse() turns the text into rows that Stage::at and EnemyProperties::at look up,
 * throwing ConfigError where a row is missing. The last test runs without the fixture, so it
 * depends on TearDown having put the usual reader back.
 */
#include "Config.h"
#include "EnemyProperties.h"
#include "Stage.h"
#include "TableTexts.h"
#include "TextResources.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

namespace {

// A full enemy line: the type, then every number column counting up from 1 so that a shifted cell
// shows, the damage type in columns 14 and 15 and the boss title last.
std::string enemyLine(const std::string& type, const std::string& reach, const std::string& nature)
{
    // The line has 33 cells: the type in column 0, numbers in 1 to 13 and 16 to 31, and the title
    // in 32. A number cell equals its own column, so an expected value also tells where it was
    // read.
    std::string line = type;
    for (int column = 1; column <= 13; ++column)
        line += fmt::format(";{}", column);
    line += ";" + reach + ";" + nature;
    for (int column = 16; column <= 31; ++column)
        line += fmt::format(";{}", column);
    return line + ";THE TITLE";
}

class StageTablesTest : public ::testing::Test
{
protected:
    // Tests fill the map after this call and even change it between two parses, so the reader has
    // to look at the map itself when a table is read.
    void SetUp() override { TextResources::setReader(tableTexts(files)); }
    void TearDown() override { TextResources::setReader({}); }

    std::map<std::string, std::string> files;
};

} // namespace

TEST_F(StageTablesTest, StageLinesParseAndBadOnesAreSkipped)
{
    // Four rows follow the header and two survive. The second row for stage 12 does not replace
    // the first, so the count stays 3 and the main enemy Celt.
    files["config/stages"] = "number;count;main;support1;support2;timer;boss\n"
                             "12;3;Celt;Goblin;Mage;0;0\n"
                             "13;3;Celt;Goblin;;0;0\n"
                             "12;4;Knight;Knight;Knight;30;Golem\n"
                             "14;2;Golem_2;Goblin;random;30;Golem_1\n";
    Stage::parse();
    ASSERT_EQ(Config::stages().size(), 2u);
    const Stage& twelve = Stage::at(12);
    EXPECT_EQ(twelve.enemyCount, 3);
    EXPECT_EQ(twelve.main, "Celt");
    EXPECT_EQ(twelve.support2, "Mage");
    EXPECT_FALSE(twelve.isBossStage());
    // An empty cell shifts the boss timer into support 2 and leaves the row one cell short.
    EXPECT_THROW(Stage::at(13), ConfigError);
    EXPECT_TRUE(Stage::at(14).isBossStage());
    EXPECT_EQ(Stage::at(14).bossType, "Golem_1");

    // Parsing again replaces the earlier rows: with a header alone, stages 12 and 14 are gone too.
    files["config/stages"] = "header only\n";
    Stage::parse();
    EXPECT_TRUE(Config::stages().empty());
}

TEST_F(StageTablesTest, EnemyLinesJoinTheDamageTypeAndKeepTheFirstRow)
{
    std::string shortLine = enemyLine("Short", "Melee", "Physical");
    // Cuts off the title with its separator, leaving 32 cells where a row needs 33.
    shortLine.erase(shortLine.rfind(';'));
    // This table has no header, so its first line already counts. Of the four lines one is kept:
    // the second repeats Mage_2, the third is short, and in the fourth the character at index 7,
    // just after "Broken;", turns column 1 into a letter.
    files["config/enemies"] = enemyLine("Mage_2", "Ranged", "Magic") + "\n" +
                              enemyLine("Mage_2", "Melee", "Physical") + "\n" + shortLine + "\n" +
                              enemyLine("Broken", "Melee", "Physical").replace(7, 1, "x") + "\n";
    EnemyProperties::parse();
    ASSERT_EQ(Config::enemyProperties().size(), 1u);
    const EnemyProperties& mage = EnemyProperties::at("Mage_2");
    EXPECT_EQ(mage.damageType, "Ranged.Magic");
    EXPECT_EQ(mage.damageMult, 1);
    EXPECT_EQ(mage.chestsChanceMult, 13);
    EXPECT_EQ(mage.attackCooldown, 16);
    EXPECT_EQ(mage.pOfLifeResistance, 31);
    EXPECT_EQ(mage.bossName, "THE TITLE");
    EXPECT_TRUE(mage.type.empty());
    EXPECT_THROW(EnemyProperties::at("Short"), ConfigError);
}

// The battle relies on the shipped tables without checking them as it goes: every reachable stage
// has a row, every type a stage names has an enemy row, and the library sees each type in time.
TEST(ShippedStageTables, CoverTheGameAndNameOnlyKnownEnemies)
{
    Stage::parse();
    EnemyProperties::parse();
    const auto& enemies = Config::enemyProperties();
    constexpr int lastReachableStage = 3000;
    std::set<std::string> named;
    for (int number = 1; number <= lastReachableStage; ++number) {
        // A stage without a row throws here and ends the test, while the trace below names the
        // stage in any later failure.
        const Stage& stage = Stage::at(number);
        SCOPED_TRACE(number);
        EXPECT_GE(stage.enemyCount, 2);
        EXPECT_LE(stage.enemyCount, stage.isBossStage() ? 3 : 4);
        for (const auto* name : {&stage.main, &stage.support1, &stage.support2}) {
            named.insert(*name);
            // The random marker stands for a choice made later and not for a type, so it needs no
            // enemy row.
            if (*name != Stage::randomEnemy) {
                EXPECT_TRUE(enemies.contains(*name)) << *name;
            }
        }
        if (stage.isBossStage() && stage.bossType != Stage::randomEnemy) {
            EXPECT_TRUE(enemies.contains(stage.bossType)) << stage.bossType;
        }
    }
    for (int boss : {10, 30, 40, 50, 100, 150, 1000, 2000})
        EXPECT_TRUE(Stage::at(boss).isBossStage()) << boss;
    for (int plain : {6, 16})
        EXPECT_FALSE(Stage::at(plain).isBossStage()) << plain;
    const Stage& first = Stage::at(1);
    EXPECT_NE(first.main, Stage::randomEnemy);
    EXPECT_NE(first.main.back(), '1');

    // Bosses are not added to the set of names, so each of these 27 types has to appear as a main
    // or support enemy somewhere.
    for (const char* species :
         {"Celt", "Goblin", "Skeleton", "Samurai", "Dwarf", "Knight", "Mage", "Pirate", "Golem"})
        for (int rank = 1; rank <= 3; ++rank)
            EXPECT_TRUE(named.contains(fmt::format("{}_{}", species, rank))) << species << rank;
    EXPECT_TRUE(named.contains("Mordred_2"));

    for (const char* special : {"Skeleton", "Mage_3", "Mordred", "Mordred_1", "Goblin_loot"})
        EXPECT_TRUE(enemies.contains(special)) << special;
    EXPECT_EQ(EnemyProperties::at("Mage_3").dodge, 0);
    EXPECT_GE(EnemyProperties::at("Goblin_loot").manaChanceMult, 100);
}
