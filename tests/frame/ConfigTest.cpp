/*
 * Runs the table parsers, the stage settings and the labels on small texts that each test puts
 * into a map, and checks what is kept when a text is faulty. The fixture's reader serves that map
 * by path, so a test fills in its texts before it calls a parser. Results land in shared tables of
 * ConfigParser and Config, which the tests then read. Strict tables throw on a repeated key or a
 * blank line, while stage settings, labels and journeys pass over them.
 */
#include "Config.h"
#include "ConfigParser.h"
#include "Globals.h"
#include "SavingSystem.h"
#include "SpriteReferences.h"
#include "TableTexts.h"
#include "TempPreferences.h"
#include "TextResources.h"
#include "TutorialManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

namespace {

// Stage settings with every boss key, each level's value telling its place: low 1, medium 2, high 3,
// weights in units, multipliers in tenths.
std::string bossSettings()
{
    std::string text;
    const char* levels[] = {"low", "medium", "high"};
    for (const char* stat : {"health", "damage"})
        for (int i = 0; i < 3; ++i) {
            // Weight and multiplier share the number i + 1, so low gives 1 and 1.5, high 3 and
            // 3.5. The values differ by level, so a mixed-up level shows in the comparison.
            text += fmt::format("boss.stage.modifier.{}.{}.weight;{}\n", stat, levels[i], i + 1);
            text += fmt::format("boss.stage.modifier.{}.{}.multiplier;{}.5\n", stat, levels[i], i + 1);
        }
    return text;
}

// Tables handed in as texts, in place of the built-in resources.
class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The map is still empty here and is filled by the tests later, so the reader has to look
        // into this very map and not into a copy.
        TextResources::setReader(tableTexts(files));
        TutorialManager::setTutorialStage(1000);
    }
    void TearDown() override
    {
        TextResources::setReader({});
        ConfigParser::Restart();
    }

    // Table path to table text. A path that is absent makes the read throw MissingResource.
    std::map<std::string, std::string> files;
    TempPreferences store;
};

} // namespace

TEST_F(ConfigTest, StrictTablesStopAtTheFirstFault)
{
    // The first row loses its empty cells and its carriage return, leaving three cells. The third
    // row repeats Arthur_1 and stops the parse, so the two rows before it stay and Arthur_3 is
    // never reached.
    files["config/skills"] = "Arthur_1;a;;b;\r\nArthur_2;c\nArthur_1;d\nArthur_3;e\n";
    EXPECT_THROW(ConfigParser::parse(ConfigParser::skills, "config/skills", ';'), ConfigError);
    ASSERT_EQ(ConfigParser::skills.size(), 2u);
    EXPECT_EQ(ConfigParser::skills.at("Arthur_1"), (rules::Row{"Arthur_1", "a", "b"}));
    EXPECT_FALSE(ConfigParser::skills.contains("Arthur_3"));

    ConfigParser::Table shop;
    // Here the blank second line is the fault: loot is already stored, chests is not.
    files["config/shop.slots"] = "loot;1\n\nchests;2\n";
    EXPECT_THROW(ConfigParser::parse(shop, "config/shop.slots", ';'), ConfigError);
    EXPECT_EQ(shop.size(), 1u);
}

TEST_F(ConfigTest, TablesLoadInOrderUntilOneFails)
{
    files["config/skills"] = "s;1";
    files["config/properties"] = "p;1";
    // The repeated x fails this table after its first row. Skills and properties were loaded
    // before it and stay; the chests table comes later and remains empty although its text is
    // sound.
    files["config/shop.slots"] = "x;1\nx;2";
    files["config/shop.chests"] = "c;1";
    EXPECT_THROW(ConfigParser::LoadTables(), ConfigError);
    EXPECT_TRUE(ConfigParser::props.contains("p"));
    EXPECT_EQ(ConfigParser::shopSlots.size(), 1u);
    EXPECT_TRUE(ConfigParser::shopChests.empty());

    // Every table, with the two that split on commas.
    for (const char* path :
         {"config/shop.chests", "config/chests.loot.type", "config/server/world_map", "config/eclipse"})
        files[path] = "k;1";
    files["config/shop.slots"] = "x;1";
    files["config/in_app_products"] = "com.tallowick.pack1,0.99";
    // Split on the comma alone, this row has the cells "1" and "gold;2", so the semicolon stays
    // inside the second cell.
    files["config/Shop_Packs_Info"] = "1,gold;2";
    // Empties what the failed load left behind, so that the second load starts from nothing.
    ConfigParser::Restart();
    ConfigParser::LoadTables();
    EXPECT_EQ(ConfigParser::inAppProducts.at("com.tallowick.pack1")[1], "0.99");
    EXPECT_EQ(ConfigParser::shopBonuses.at("1")[1], "gold;2");
    EXPECT_EQ(ConfigParser::eclipseValues.size(), 1u);
    ConfigParser::Restart();
    EXPECT_TRUE(ConfigParser::skills.empty());
    EXPECT_TRUE(ConfigParser::eclipseValues.empty());
}

TEST_F(ConfigTest, StageSettingsKeepTheFirstRowAndFollowTheDifficulty)
{
    // Only the first gold start value counts, so 10 is read and not 99. A row without a value is
    // left out. The text "ten" gets through the parse and fails only when it is asked for as a
    // number.
    files["config/stagesettings"] = bossSettings() + "stages.drops.gold.start.value;10\n"
                                                     "stages.drops.gold.start.value;99\n"
                                                     "lonely\n"
                                                     "stages.drops.gold.exponential.normal;1.1\n"
                                                     "stages.drops.gold.exponential.nightmare;1.2\n"
                                                     "stages.drops.gold.exponential.hell;1.3\n"
                                                     "stages.loot.base.chance.mana.normal;0.25\n"
                                                     "broken;ten\n";
    Config::parseStageSettings();
    EXPECT_EQ(Config::stageSettingDouble("stages.drops.gold.start.value"), 10);
    EXPECT_FALSE(Config::stageSettings().contains("lonely"));
    EXPECT_EQ(Config::bossHealthWeights, (Config::BossLevels{1, 2, 3}));
    EXPECT_EQ(Config::bossDamageMults, (Config::BossLevels{1.5f, 2.5f, 3.5f}));

    // The difficulty of the current stage completes the key, which is why the prefix ends in a
    // dot. Stages 1000 and 2000 still belong to the lower difficulty, 1001 and 2001 to the next.
    const std::pair<int, double> stages[] = {{1000, 1.1}, {1001, 1.2}, {2000, 1.2}, {2001, 1.3}};
    for (const auto& [stage, growth] : stages) {
        Globals::setStage(stage);
        EXPECT_EQ(Config::difficultyDouble("stages.drops.gold.exponential."), growth) << stage;
    }
    // The mana chance has a row for normal only, so the stage must go back below 1001 before it is
    // read.
    Globals::setStage(1);
    EXPECT_EQ(Config::difficultyFloat("stages.loot.base.chance.mana."), 0.25f);
    EXPECT_THROW(Config::stageSettingDouble("missing"), ConfigError);
    EXPECT_THROW(Config::stageSettingDouble("broken"), ConfigError);
}

TEST_F(ConfigTest, ABadBossKeyFailsTheSetUpAndKeepsTheEarlierSettings)
{
    files["config/stagesettings"] = bossSettings();
    Config::parseStageSettings();
    files["config/stagesettings"] = "boss.stage.modifier.health.low.weight;heavy\n";
    // The new text is refused as a whole: both the weights taken from the earlier text and its
    // rows must survive, so that no half-replaced settings are left in use.
    EXPECT_THROW(Config::parseStageSettings(), ConfigError);
    EXPECT_EQ(Config::bossHealthWeights, (Config::BossLevels{1, 2, 3}));
    EXPECT_TRUE(Config::stageSettings().contains("boss.stage.modifier.damage.high.multiplier"));
}

TEST_F(ConfigTest, Labels)
{
    // A line splits at its first equals sign, so the title keeps "Hello=World", and the first lang
    // wins. In "=orphan" the empty part before the sign drops out, which makes orphan the key of
    // an empty text.
    files["config/labels_en.txt"] = "lang=English\ntitle=Hello=World\nempty=\n\nlang=Again\n=orphan";
    files["config/labels_de.txt"] = "lang=Deutsch\n";
    Config::parseLabels("en");
    EXPECT_EQ(Config::labels().at("lang"), "English");
    EXPECT_EQ(Config::labels().at("title"), "Hello=World");
    EXPECT_EQ(Config::labels().at("empty"), "");
    EXPECT_EQ(*Config::findLabel("orphan"), "");
    // findLabel tells a missing label, a null pointer, from one whose text is empty.
    EXPECT_EQ(Config::findLabel("missing"), nullptr);

    // The saved language chooses the file; a language without one keeps what was shown.
    SavingSystem::SaveString("Lang", "de");
    Config::initLabels();
    EXPECT_EQ(Config::labels().at("lang"), "Deutsch");
    EXPECT_THROW(Config::parseLabels("ru"), MissingResource);
    EXPECT_EQ(Config::labels().at("lang"), "Deutsch");
    // The tests after this one read numbers with the English decimal mark.
    Config::parseLabels("en");
}

TEST_F(ConfigTest, InitSetsUpEveryTable)
{
    files["config/stagesettings"] = bossSettings();
    // Four rows give three journeys: the second row with key 1 is passed over, so Arthur stays,
    // and so is the blank line.
    files["config/journeys"] = "1;Arthur;2\n2;Global;1\n1;Atlas;3\n\n3;Merlin";
    files["config/labels_en.txt"] = "lang=English";
    files["config/stages"] = "1;2;Goblin_2;Goblin_3;Skeleton_2;0;none\n";
    files["config/enemies"] = "";
    files["config/PrefabReferences"] = "popups;EndEclipseConfirm\n";
    files["config/SpriteReferences"] = "chests;Rare;icons/chest.svg\n";
    files["config/merlin_bonus"] = "0;merlin_bonus.gold;2;30;40\n";
    // Taken from the built-in table, which readBuiltIn reaches even while the fixture's reader is
    // installed.
    files["config/missions"] = TextResources::readBuiltIn("config/missions");
    Config::Init();
    EXPECT_EQ(Config::stages().size(), 1u);
    EXPECT_EQ(Config::journeys().size(), 3u);
    EXPECT_EQ(Config::journeys().at("1")[1], "Arthur");
    EXPECT_EQ(Config::labels().at("lang"), "English");
    EXPECT_NE(Config::prefabRefs, nullptr);
    ASSERT_NE(Config::spriteRefs, nullptr);
    EXPECT_TRUE(Config::spriteRefs->GetChestSprite("Rare"));

    // Init cannot do without the journeys table, even when an earlier Init has already filled it.
    files.erase("config/journeys");
    EXPECT_THROW(Config::Init(), MissingResource);
}

TEST(TextResources, BuiltInTables)
{
    // The name keeps its own dots, the file adds ".txt", and a byte-order mark is no part of a key.
    EXPECT_EQ(TextResources::readBuiltIn("config/shop.sample"), "first;1\r\nsecond;2\n");
    // A name that already ends in ".txt" gives the same text. Line ends come back as stored; the
    // carriage return is dropped later, when a table is split.
    EXPECT_EQ(TextResources::readBuiltIn("config/shop.sample.txt"), "first;1\r\nsecond;2\n");
    EXPECT_THROW(TextResources::readBuiltIn("config/no_such_table"), MissingResource);
}
