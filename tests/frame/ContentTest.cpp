/*
 * Holds the built-in tables to what the game asks of them: the same labels in each language, a
 * label for each loot description, popup values for the slots on sale, and the stage settings for
 * each difficulty. Most tests read a table's text and compare sets of keys. The slot test instead
 * loads the shared slot table, because GetSlotPopupValues reads from there, and empties it before
 * and after.
 */
#include "ConfigParser.h"
#include "DisplayCatalogues.h"
#include "Globals.h"
#include "TextResources.h"
#include "TextTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

std::set<std::string> labelKeys(const std::string& lang)
{
    // A set keeps its keys sorted, which set_difference below requires of both of its inputs.
    // Empty rows have no key to take.
    std::set<std::string> keys;
    for (const rules::Row& row :
         rules::splitTable(TextResources::readBuiltIn("config/labels_" + lang + ".txt"), '='))
        if (!row.empty()) keys.insert(row[0]);
    return keys;
}

} // namespace

TEST(Content, EveryLanguageHasEveryLabel)
{
    const auto english = labelKeys("en");
    ASSERT_FALSE(english.empty());
    for (const char* lang : {"de", "ru"}) {
        SCOPED_TRACE(lang);
        const auto other = labelKeys(lang);
        std::vector<std::string> missing, extra;
        std::ranges::set_difference(english, other, std::back_inserter(missing));
        std::ranges::set_difference(other, english, std::back_inserter(extra));
        // Russian alone counts with a form for a few (2 to 4), and only for a text that has a form
        // for one: a German one would turn its counts Russian, a stray one would never be read.
        const bool countsAFew = std::string_view(lang) == "ru";
        std::erase_if(extra, [&](const std::string& key) {
            // "coins.few" gives the stem "coins" and is allowed when English has "coins.one". For
            // a key shorter than four characters the subtraction wraps round and substr returns
            // the whole key; ends_with then turns it down.
            const std::string stem = key.substr(0, key.size() - std::string_view(".few").size());
            return countsAFew && key.ends_with(".few") && english.contains(stem + ".one");
        });
        EXPECT_TRUE(missing.empty()) << "missing " << (missing.empty() ? "" : missing.front());
        EXPECT_TRUE(extra.empty()) << "only here " << (extra.empty() ? "" : extra.front());
    }
}

// A chest's loot cell shows its loot's description in the player's language.
TEST(Content, EveryLootDescriptionIsALabel)
{
    const auto english = labelKeys("en");
    for (const PossibleBonusItemSettings& loot : PossibleBonusItems::shared().itemSettings)
        EXPECT_TRUE(english.contains(loot.description)) << loot.name << ": " << loot.description;
}

TEST(Content, EverySlotForSaleHasItsPopup)
{
    ConfigParser::Restart();
    ConfigParser::parse(ConfigParser::shopSlots, "config/shop.slots", ';');
    for (int slot = 1; slot <= Globals::MaxSlotNumber(SlotType::Loot); ++slot)
        EXPECT_NO_THROW(Globals::GetSlotPopupValues(slot, SlotType::Loot, ""));
    // Chest slots start at 5 and journey slots at 2, the first ones that are for sale: those two
    // read the table's slot1 rows.
    for (int slot = 5; slot <= Globals::MaxSlotNumber(SlotType::Chests); ++slot)
        EXPECT_NO_THROW(Globals::GetSlotPopupValues(slot, SlotType::Chests, ""));
    for (int slot = 2; slot <= Globals::MaxSlotNumber(SlotType::Journeys); ++slot)
        EXPECT_NO_THROW(Globals::GetSlotPopupValues(slot, SlotType::Journeys, ""));
    for (int slot = 1; slot <= Globals::MaxSlotNumber(SlotType::Bosses); ++slot)
        EXPECT_NO_THROW(Globals::GetSlotPopupValues(slot, SlotType::Bosses, ""));
    const SlotPopupValues chest = Globals::GetSlotPopupValues(9, SlotType::Chests, "");
    // A placeholder left in the text would mean that the slot's value was never filled in.
    EXPECT_EQ(chest.description.find("{X}"), std::string::npos);
    EXPECT_EQ(chest.highlightedTextInBonus2, "7%");
    ConfigParser::Restart();
}

TEST(Content, StageSettingsHoldEveryKeyTheFightReads)
{
    const auto rows = rules::splitTable(TextResources::readBuiltIn("config/stagesettings"), ';');
    std::set<std::string> keys;
    for (const rules::Row& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        // insert reports false for a key already present. The parser would silently keep the first
        // of two such rows, so a repeated key has to be caught here.
        EXPECT_TRUE(keys.insert(row[0]).second) << row[0];
    }
    // Three difficulties times eight kinds make 24 keys, joined in the same way as the difficulty
    // lookups join theirs.
    for (const char* difficulty : {"normal", "nightmare", "hell"})
        for (const char* kind : {"mana", "gems", "dust", "relics", "runes", "chests", "ad", "goblin_loot"})
            EXPECT_TRUE(keys.contains(std::string("stages.loot.base.chance.") + kind + "." + difficulty));
    EXPECT_TRUE(keys.contains("boss.stage.modifier.damage.high.multiplier"));
}
