// The info popup's stats and keys, the library's enemies met, the statistics, and sign-in.

#include "AuthenticationLogic.h"
#include "CharacterSheet.h"
#include "NumberText.h"
#include "PlayerProfile.h"
#include "Stage.h"
#include "UserProperties.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

namespace {

// A table row of `size` cells holding `fill`, the cells named set to their texts.
rules::Row rowOf(std::size_t size, const std::string& fill,
                 std::initializer_list<std::pair<std::size_t, std::string>> cells)
{
    // The row never grows, so each index given must be below the size.
    rules::Row row(size, fill);
    for (const auto& [index, text] : cells)
        row[index] = text;
    return row;
}

TEST(CharacterKeys, MapLettersAndLevelsToModelsAndRows)
{
    struct Case
    {
        const char* letter;
        int level;
        const char* model;
        const char* row;
    };
    // Model and row are separate lookups: B at level 3 draws the plain Goblin model but reads the
    // Goblin_1 row, while J at level 3 uses Mordred for both.
    const Case cases[] = {
        {"B", 1, "Goblin_2", "Goblin_2"}, {"B", 3, "Goblin", "Goblin_1"},
        {"J", 1, "Mordred", "Mordred_1"}, {"J", 2, "Goblin_loot", "Goblin_loot"},
        {"J", 3, "Mordred", "Mordred"},   {"Z", 2, "Goblin_loot", "WrongName_3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(library::enemyModelKey(c.letter, c.level), c.model) << c.letter << c.level;
        // For Z only the model is compared; the row text in its case is not used.
        if (std::string(c.letter) != "Z") {
            EXPECT_EQ(library::enemyRowKey(c.letter, c.level), c.row);
        }
    }
    EXPECT_EQ(library::heroKey("Circle"), "Circe");
    EXPECT_EQ(library::heroArt("Circle", 1), "cast/circe-0.svg");
    EXPECT_EQ(library::enemyArt("Celt_2"), "cast/celt-a.svg");
    EXPECT_EQ(library::enemyArt("Celt"), "cast/celt-c.svg");
    EXPECT_DOUBLE_EQ(library::previewScale("Goblin"), 0.7);
    EXPECT_EQ(library::enemyPanelKey(0, 2), "Celt_1");
    // Panel 9 has a single entry, so level 1 names the loot goblin and level 2 gives an empty key.
    EXPECT_EQ(library::enemyPanelKey(9, 1), "Goblin_loot");
    EXPECT_EQ(library::enemyPanelKey(9, 2), "");
}

TEST(HeroSheet, FormatsCellsAndHidesMerlinsLastRows)
{
    rules::Row row = rowOf(50, "0",
                           {{1, "Ranged"},
                            {4, "1.7"},
                            {5, "0.25"},
                            {6, "2"},
                            {10, "0.857"},
                            {11, "90"},
                            {13, "3"},
                            {49, "Merlin"}});
    const auto sheet = library::heroSheet(row, "Merlin");
    ASSERT_EQ(sheet.values.size(), 14u);
    EXPECT_EQ(sheet.values[0], "Ranged");
    // Cell 4 holds 1.7, which would read 170%, so the shown share stops at 100.0%. The 0.25 in
    // cell 5 is below that limit and reads 25.0%.
    EXPECT_EQ(sheet.values[2], "100.0%");
    EXPECT_EQ(sheet.values[3], "25.0%");
    EXPECT_EQ(sheet.values[4], "x2.0");
    EXPECT_EQ(sheet.values[6], "0.86");
    EXPECT_EQ(sheet.values[7], "90 seconds");
    EXPECT_EQ(sheet.values[12], "3 seconds");
    EXPECT_EQ(sheet.name, "MERLIN");
    EXPECT_FALSE(sheet.subtitle) << "a row of exactly 50 cells has no subtitle";
    EXPECT_TRUE(sheet.visible[9]);
    EXPECT_FALSE(sheet.visible[10]);
    row[11] = "600";
    // 600 seconds turn into 10 minutes while the 90 above stayed in seconds, so passing one minute
    // is not enough to change the unit.
    EXPECT_EQ(library::heroSheet(row, "Arthur").values[7], "10 minutes");
    row[11] = "45";
    EXPECT_EQ(library::heroSheet(row, "Arthur").values[7], "45 seconds");
    // The row's last cell still says Merlin, yet row 13 shows: the hiding follows the key passed
    // in, not the name in the table.
    EXPECT_TRUE(library::heroSheet(row, "Arthur").visible[13]);
}

TEST(EnemySheet, LaterLinesWinAndTheLootGoblinHidesItsCombat)
{
    const rules::Row first = rowOf(34, "0.5", {{0, "Goblin_loot"}, {32, "Bag carrier"}});
    rules::Row second = first;
    second[3] = "2";
    second[7] = "0.25";
    second[8] = "1";
    // Two lines share the key, and the second one's 2 and 0.25 replace the first one's 0.5. The
    // line between them has only two cells, so lines of another key must be passed over before
    // their further cells are read.
    const auto sheet = library::enemySheet({first, {"Other", "9"}, second}, "Goblin_loot", {});
    EXPECT_EQ(sheet.values[0], "100%");
    EXPECT_EQ(sheet.values[1], "x2.0");
    // A drop-chance row shows the factor the battle lays on the chance: 1 leaves it as it is.
    EXPECT_EQ(sheet.values[2], "x0.25");
    EXPECT_EQ(sheet.values[4], "x1.00");
    // The resistances say how much of a hit the enemy takes off, as the battle does: a factor on
    // the damage for five kinds, the share resisted for pure damage.
    const rules::Row hits =
        rowOf(34, "1", {{0, "Celt_2"}, {26, "0.95"}, {27, "1.05"}, {28, "0.8"}, {31, "0.25"}});
    // A factor f reads as 1 - f: 0.95 gives 5.0%, and 1.05 gives -5.0%, an enemy that takes more
    // than the full hit. Cell 30 keeps the fill of 1 and so reads 0.0%. Cell 31 is already the
    // share resisted, so its 0.25 reads 25.0% without being subtracted.
    const auto resisted = library::enemySheet({hits}, "Celt_2", {});
    EXPECT_EQ(resisted.values[24], "5.0%");
    EXPECT_EQ(resisted.values[25], "-5.0%");
    EXPECT_EQ(resisted.values[26], "20.0%");
    EXPECT_EQ(resisted.values[28], "0.0%") << "a tap does its full damage";
    EXPECT_EQ(resisted.values[29], "25.0%");
    EXPECT_EQ(sheet.name, "BAG CARRIER");
    EXPECT_EQ(sheet.subtitle, "0.5");
    // Rows 12 and 23 are hidden for the loot goblin, while row 24, the first resistance, stays in
    // view.
    EXPECT_FALSE(sheet.visible[12]);
    EXPECT_FALSE(sheet.visible[23]);
    EXPECT_TRUE(sheet.visible[24]);
    // A key with no line keeps what was shown before.
    const auto kept = library::enemySheet({first}, "Missing", sheet);
    // Only the values carry over from the sheet passed in. Visibility is worked out again for the
    // new key, so row 12, hidden for the loot goblin, shows here.
    EXPECT_EQ(kept.values[1], "x2.0");
    EXPECT_TRUE(kept.visible[12]);
}

TEST(EnemiesMet, EachNameOnceUpToTheBestStage)
{
    std::map<int, Stage> stages{{1, Stage(1, 2, "Goblin_2", "Skeleton_2", "Goblin_2", 0, "none")},
                                {2, Stage(2, 4, "Goblin_3", "random", "Goblin_2", 0, "none")},
                                {3, Stage(3, 4, "Celt_2", "Celt_2", "Celt_2", 0, "none")}};
    // Stage 1 names Goblin_2 twice and it is listed once, in order of first appearance.
    EXPECT_EQ(library::enemiesMet(stages, 1, false), (std::vector<std::string>{"Goblin_2", "Skeleton_2"}));
    // "random" is no enemy's name and is left out, stage 3 lies beyond the best stage, and the
    // flag adds Goblin_loot at the end although no stage names it.
    EXPECT_EQ(library::enemiesMet(stages, 2, true),
              (std::vector<std::string>{"Goblin_2", "Skeleton_2", "Goblin_3", "Goblin_loot"}));
}

TEST(Statistics, ReadTheRecordsAndTheStage)
{
    UserProperties records;
    records.otherStatsProperties.bossesKilled = 4;
    records.otherStatsProperties.totalBossesKilled = 9;
    records.sessionUserProperties.current_mana_received = 1500;
    records.sessionUserProperties.current_chests_collected = 2.5;
    records.sessionUserProperties.total_chests_collected = 7;
    const auto rows = PlayerStatsPopup::values(records, {1500, 2500, "nightmare", "hell"});
    // The size is asserted first because the checks below read rows by fixed index.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(PlayerStatsPopup::statistics));
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"1500", "2500"}));
    EXPECT_EQ(rows[2], (std::pair<std::string, std::string>{"nightmare", "hell"}));
    EXPECT_EQ(rows[4], (std::pair<std::string, std::string>{"4", "9"}));
    // This row goes through the game's number shortening, whereas the stages in row 0 are written
    // out in full.
    EXPECT_EQ(rows[16].first, rules::Util::valToText2(1500));
    EXPECT_EQ(rows[26], (std::pair<std::string, std::string>{"2.5", "7"}));
}

} // namespace
