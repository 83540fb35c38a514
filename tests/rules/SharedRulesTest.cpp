// The formulas both sides of the service compute: numbers as text, whole gem drops, relic keys.

#include "DropCredit.h"
#include "Numbers.h"
#include "Relics.h"
#include "WireNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Plain digits run up to 1e14 and the exponent form starts at 1e15, with at least two exponent
// digits. Negative zero loses its sign.
TEST(NumberTextTest, WritesTheGeneralForm)
{
    struct Case
    {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{120, "120"}, Case{123.5, "123.5"}, Case{0.1, "0.1"}, Case{-0.0, "0"},
                          Case{1e14, "100000000000000"}, Case{1e15, "1E+15"}, Case{2.5e-7, "2.5E-07"}})
        EXPECT_EQ(rules::numberText(c.value), c.text) << c.value;
    // The sum is not exactly 0.3, and the text may drop its last digits, so the round trip is held
    // to a tolerance and not to equality.
    double awkward = 0.1 + 0.2;
    EXPECT_NEAR(*rules::parseNumberText(rules::numberText(awkward)), awkward, 1e-15);
}

// The entire text has to be the number: a trailing word, a leading space or plus, a decimal comma
// and a hex prefix each give an empty result.
TEST(NumberTextTest, ReadsOnlyWholeNumbers)
{
    EXPECT_EQ(rules::parseNumberText("1E+15"), 1e15);
    EXPECT_EQ(rules::parseNumberText("-0.5"), -0.5);
    for (const char* bad : {"", "12 gold", " 1", "1,5", "+1", "0x10"})
        EXPECT_FALSE(rules::parseNumberText(bad)) << bad;
    // Too large a number still gives a result, so a caller that only tests for an empty one goes
    // on with NaN.
    EXPECT_TRUE(std::isnan(*rules::parseNumberText("1e999")));
    EXPECT_TRUE(std::isinf(*rules::parseNumberText("inf")));
    EXPECT_EQ(rules::parseIntegerText("42"), 42);
    EXPECT_FALSE(rules::parseIntegerText("4.2"));
}

// A gem or relic count read from the service's text ("inf" reads as infinite, "1e999" as NaN).
TEST(NumberTextTest, CountsCutToWholeAndHeldToTheIntRange)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are cut towards zero, so -2.9 gives -2. Converting a NaN or an out-of-range double
    // to int is undefined in C++, so these cases must be settled before any cast.
    for (auto [value, count] : {std::pair{2.9, 2},
                                {-2.9, -2},
                                {0.0, 0},
                                {nan, 0},
                                {inf, most},
                                {-inf, least},
                                {1e12, most},
                                {-1e12, least},
                                {2147483647.5, most}})
        EXPECT_EQ(rules::saturatedInt(value), count) << value;
}

// The count is cut before it is added, as the balances always were, and what cannot be a count adds nothing.
TEST(NumberTextTest, CountsAddedToABalanceStayInTheIntRange)
{
    constexpr int most = std::numeric_limits<int>::max();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The order shows with 10 and -2.5: cutting first adds -2 and gives 8, while cutting the sum
    // 7.5 would give 7.
    for (auto [balance, count, sum] :
         {std::tuple{10, 2.9, 12},
          {10, -2.5, 8},
          {10, nan, 10},
          {10, inf, most},
          {most, most * 1.0, most},
          {std::numeric_limits<int>::min(), -inf, std::numeric_limits<int>::min()}})
        EXPECT_EQ(rules::addedCount(balance, count), sum) << balance << " + " << count;
}

// An exact half goes to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2; 2.51 is
// past the half and gives 3.
TEST(DropCreditTest, GemDropsRoundHalvesToEven)
{
    for (auto [value, rounded] :
         {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {2.51, 3}, {-0.5, 0}, {-1.5, -2}, {7.0, 7}})
        EXPECT_EQ(rules::roundHalfEven(value), rounded) << value;
    rules::DropFactors factors;
    factors.gems = 1.5f;
    // 3 * 1.5 is 4.5, a half, which goes to the even 4.
    EXPECT_EQ(rules::creditedGems(3, factors), 4);
    factors.manaCoef = 2;
    factors.mana = 1.5;
    // Both mana factors multiply: 10 * 2 * 1.5 is 30.
    EXPECT_EQ(rules::creditedMana(10, factors), 30);
}

TEST(RelicsTest, EveryHeroHasAKeyForEachTier)
{
    std::vector<std::string> keys = rules::allRelicKeys();
    // Three tiers, 0 to 2, for each of eleven heroes make 33. The assertion ends the test on a
    // wrong size, since front and back of an empty vector are undefined.
    ASSERT_EQ(keys.size(), 33u);
    EXPECT_EQ(keys.front(), "Merlin_Bronze");
    EXPECT_EQ(rules::relicKey("Arthur", 1), "Arthur_Silver");
    EXPECT_EQ(keys.back(), "Edith_Gold");
    EXPECT_THROW(rules::relicTierWord(3), std::out_of_range);
}

} // namespace
