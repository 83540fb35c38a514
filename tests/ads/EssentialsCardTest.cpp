// An essential's card from the shop's chest table: the texts of its two popup boxes, as the card
// reckons them and as the popup shows them, and a level past the top that stays on the top level's
// texts, maxed.

#include "Config.h"
#include "ConfigParser.h"
#include "EssentialPopup.h"
#include "Essentials.h"
#include "Localizer.h"
#include "TextResources.h"

#include <gtest/gtest.h>

namespace {

const char* const table = R"(shop.chests.essentials.liberator2.description;Auto-unlocks Uncommon chests
shop.chests.essentials.liberator2.gem.price;250
shop.chests.essentials.liberator2.boost;600
shop.chests.essentials.liberator3.description;Auto-unlocks Rare chests
shop.chests.essentials.liberator3.gem.price;500
shop.chests.essentials.liberator3.boost;1800
shop.chests.essentials.liberator6.description;Auto-unlocks all chests
shop.chests.essentials.liberator6.gem.price;1850
shop.chests.essentials.liberator6.boost;1800
shop.chests.essentials.locksmith3.description;Unlock 4 chests at the same time
shop.chests.essentials.locksmith3.gem.price;675
shop.chests.essentials.locksmith3.boost;0.25
)";

class EssentialsCardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The labels are the game's own; every other table is the one above.
        TextResources::setReader([](const std::string& path) {
            return path.find("labels") != std::string::npos ? TextResources::readBuiltIn(path)
                                                            : std::string(table);
        });
        ConfigParser::shopChests = {};
        ConfigParser::parse(ConfigParser::shopChests, "config/shop.chests", ';');
    }
    void TearDown() override
    {
        ConfigParser::shopChests = {};
        engine::Localizer::instance().setLabels({});
        TextResources::setReader({});
    }
};

TEST_F(EssentialsCardTest, TheBoxesSayWhatTheLevelBrings)
{
    struct Case
    {
        EssentialType type;
        int level;
        const char* bonus1;
        const char* bonus2;
    };
    for (const Case& c : {Case{EssentialType::Locksmith, 3, "4 simultaneous", "25% More"},
                          Case{EssentialType::Liberator, 3, "RARE", "Last 30m"},
                          Case{EssentialType::Liberator, 6, "UP TO LEGENDARY", "Last 30m"},
                          // "Uncommon" holds "COMMON", so its words stay whole.
                          Case{EssentialType::Liberator, 2, "UNCOMMON CHESTS", "Last 10m"}}) {
        const EssentialCard card = Essentials::card(c.type, c.level);
        EXPECT_EQ(card.bonus1, c.bonus1) << c.level;
        EXPECT_EQ(card.bonus2, c.bonus2) << c.level;
        EXPECT_FALSE(card.maxed);
    }
    EXPECT_EQ(Essentials::card(EssentialType::Locksmith, 3).price, 675);
}

TEST_F(EssentialsCardTest, TheLiberatorsPopupKeepsTheWordsOfCommonChestsWhole)
{
    Config::parseLabels("en");
    EssentialPopup popup;
    for (auto [level, shown] :
         {std::pair{2, "UNCOMMON CHESTS"}, std::pair{3, "RARE"}, std::pair{6, "UP TO LEGENDARY"}}) {
        popup.Init(Essentials::card(EssentialType::Liberator, level), {});
        EXPECT_EQ(popup.leftText().toStdString(), shown) << level;
    }
}

TEST_F(EssentialsCardTest, ALevelPastTheTopShowsTheTopMaxed)
{
    const EssentialCard card = Essentials::card(EssentialType::Liberator, 7);
    EXPECT_TRUE(card.maxed);
    EXPECT_EQ(card.level, 6);
    EXPECT_EQ(card.key, "liberator6");
    EXPECT_EQ(card.price, 1850);
}

} // namespace
