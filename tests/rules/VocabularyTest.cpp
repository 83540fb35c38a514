/*
 * Checks the small lookups and formulas of the rules: words to enum values and names, letter case
 * and replacement, star colours, stage backgrounds, weighted picks and speed-up prices. The tests
 * share no state, and the random pick takes its generator as an argument, so its result is fixed
 * here.
 */
#include "Vocabulary.h"
#include "Chance.h"
#include "Letters.h"
#include "Pricing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Util = rules::Util;
using rules::Currency;
using rules::Rarity;
using rules::Rgba;

TEST(Vocabulary, Words)
{
    // Words are matched by exact case, and an unknown one falls back quietly: "Legendary" becomes
    // Common and "gems" becomes Gold. Index lookups throw out_of_range instead, as does the sprite
    // name of an unknown rarity.
    EXPECT_EQ(Util::GetRarity("legendary"), Rarity::Legendary);
    EXPECT_EQ(Util::GetRarity("supreme"), Rarity::Supreme);
    EXPECT_EQ(Util::GetRarity("common"), Rarity::Common);
    EXPECT_EQ(Util::GetRarity("Legendary"), Rarity::Common);
    EXPECT_EQ(Util::RarityToSpriteName("uncommon"), "Silver");
    EXPECT_EQ(Util::RarityToSpriteName("epic"), "Gold");
    EXPECT_THROW(Util::RarityToSpriteName("Epic"), std::out_of_range);
    EXPECT_EQ(Util::CurrencyFromString("Gems"), Currency::Gems);
    EXPECT_EQ(Util::CurrencyFromString("gems"), Currency::Gold);
    EXPECT_EQ(Util::GetEnemyName("Z"), "Goblin_loot");
    EXPECT_EQ(Util::GetEnemyName("K"), "WrongName");
    EXPECT_EQ(Util::GetEnemyTier(10), "Z");
    EXPECT_EQ(Util::GetHeroName(4), "Balrog");
    EXPECT_EQ(Util::NumberToString(18), "eighteen");
    EXPECT_THROW(Util::GetHeroName(11), std::out_of_range);
    EXPECT_THROW(Util::GetEnemyTier(-1), std::out_of_range);
    EXPECT_THROW(Util::NumberToString(19), std::out_of_range);
}

TEST(Letters, CaseAndReplacements)
{
    EXPECT_EQ(rules::lower("Arthur_Bronze"), "arthur_bronze");
    EXPECT_TRUE(rules::sameIgnoringCase("GEMS", "gems"));
    EXPECT_FALSE(rules::sameIgnoringCase("gem", "gems"));
    // Text just put in is not searched again; otherwise a replacement that contains its own
    // pattern would never end.
    EXPECT_EQ(rules::replaceAll("{0} of {0}", "{0}", "{0}{0}"), "{0}{0} of {0}{0}");
    // An empty pattern changes nothing, where it once looped for ever.
    EXPECT_EQ(rules::replaceAll("abc", "", ""), "abc");
    EXPECT_EQ(rules::replaceAll("abc", "", "x"), "abc");
}

TEST(Vocabulary, StarColours)
{
    EXPECT_EQ(Util::GetColorForStarLvl(2), (Rgba{0xC4, 0x5F, 0x5F, 0xFF}));
    EXPECT_EQ(Util::GetColorForStarLvl(6), (Rgba{0xDA, 0xBB, 0x22, 0xFF}));
    // Levels 1 and 7, on either side of the coloured ones, share the same grey.
    EXPECT_EQ(Util::GetColorForStarLvl(1), (Rgba{0xA5, 0xA5, 0xA5, 0xFF}));
    EXPECT_EQ(Util::GetColorForStarLvl(7), (Rgba{0xA5, 0xA5, 0xA5, 0xFF}));
    EXPECT_EQ(Rgba::fromHtml("#10203040"), (Rgba{0x10, 0x20, 0x30, 0x40}));
    // One text has too few digits, the other a letter that is not hex.
    EXPECT_THROW(Rgba::fromHtml("#12345"), std::invalid_argument);
    EXPECT_THROW(Rgba::fromHtml("#12345G"), std::invalid_argument);
}

TEST(Vocabulary, Backgrounds)
{
    // Each background lasts a hundred stages and ten of them repeat: stage 2150 is in block 21,
    // counted from 0, which gives 1. Stages below 1 use background 0.
    const std::pair<int, int> cases[] = {{-3, 0},  {0, 0},   {1, 0},    {100, 0},  {101, 1},
                                         {200, 1}, {901, 9}, {1000, 9}, {1001, 0}, {2150, 1}};
    for (const auto& [stage, background] : cases)
        EXPECT_EQ(Util::GetBgIndex(stage), background) << stage;
}

TEST(Chance, PicksByRunningSum)
{
    // The pick is the first index whose running sum reaches the draw. The sums here are 0, 0, 5,
    // so a draw of 0 stops at index 0 despite its zero weight, and 0.001 passes on to index 2.
    const std::vector<float> weights{0, 0, 5};
    EXPECT_EQ(Util::pickByWeight(weights, 0), 0);
    EXPECT_EQ(Util::pickByWeight(weights, 0.001f), 2);
    EXPECT_EQ(Util::pickByWeight(weights, 5), 2);
    // A draw on a boundary goes to the lower index.
    const std::vector<float> even{1, 1};
    EXPECT_EQ(Util::pickByWeight(even, 1), 0);
    EXPECT_EQ(Util::pickByWeight(even, 1.5f), 1);
    const std::vector<float> none{0, 0};
    EXPECT_EQ(Util::pickByWeight(none, 0), 0);
    EXPECT_THROW(Util::pickByWeight({}, 0), std::invalid_argument);
}

TEST(Chance, DrawsFromTheInjectedGeneratorOverTheTotal)
{
    const std::vector<float> weights{2, 3, 5};
    // Starts at a value no total can have, so the check below fails if the generator is not
    // called.
    float asked = -1;
    int pick = Util::ProbFromWeights(weights, [&](float low, float high) {
        EXPECT_EQ(low, 0);
        asked = high;
        // Returns the upper end itself: the sums are 2, 5, 10, and a draw of 10 must still land on
        // the last index.
        return high;
    });
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(pick, 2);
}

TEST(Pricing, SpeedUp)
{
    const std::pair<int, double> cases[] = {{3600, 6}, {86400, 126}, {604800, 749},
                                            {60, -1},  {400, 0},     {700, 1}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(Util::GetSpeedUpPrice(seconds, 0), price) << seconds;
    // The second argument decides whether there is a price but does not shorten the time charged:
    // 3601 against 3600 costs 6, as a full hour does.
    EXPECT_EQ(Util::GetSpeedUpPrice(3600, 3600), 0);
    EXPECT_EQ(Util::GetSpeedUpPrice(3601, 3600), 6);
}
