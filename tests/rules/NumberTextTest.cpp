/*
 * Checks how a double becomes short text with a thousands suffix, in a compact, a floored and a
 * two-decimal form, and in the variants built for percentages and whole numbers. One table runs
 * the same value through all three forms so that their differences show side by side. The other
 * tests hold the edges: the last suffix, values that are not finite, negatives, and the choice of
 * decimals.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Util = rules::Util;
using rules::ValueTypes;

namespace {

struct WorkedValue
{
    double value;
    const char* compact;     // valToText2
    const char* floored;     // valToText
    const char* twoDecimals; // valWithDecimalToText
};

} // namespace

TEST(NumberText, WorkedValues)
{
    // The compact form picks its decimals before it rounds: two below 10, one below 100, none
    // above. So 9.999 gives 10.00 and 99.99 gives 100.0. The floored form goes down, not towards
    // zero, hence -1235 for -1234.5. At 1e93 only the compact form still has a suffix.
    const WorkedValue cases[] = {
        {0, "0", "0", "0.00"},
        {5.5, "5.50", "5", "5.50"},
        {9.999, "10.00", "9", "10.00"},
        {12.25, "12.3", "12", "12.25"},
        {99.99, "100.0", "99", "99.99"},
        {999.6, "1000", "999", "999.60"},
        {1000, "1.00K", "1K", "1.00K"},
        {12345, "12.3K", "12K", "12.35K"},
        // The suffix is chosen before the rounding, so this stays "1000K".
        {999999, "1000K", "999K", "1000.00K"},
        {1000000, "1.00M", "1M", "1.00M"},
        {1.5e15, "1.50aa", "1aa", "1.50aa"},
        {1e93, "1.00aaa", "???", "???"},
        {-1234.5, "-1235", "-1235", "-1234.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::valToText2(c.value), c.compact) << c.value;
        EXPECT_EQ(Util::valToText(c.value), c.floored) << c.value;
        EXPECT_EQ(Util::valWithDecimalToText(c.value), c.twoDecimals) << c.value;
    }
}

TEST(NumberText, EndsOfTheSuffixTable)
{
    // The last suffix starts at 1e168, so 5e170 is 500 of it, and 1e171, a further thousand up,
    // has none left.
    EXPECT_EQ(Util::valToText2(1e168), "1.00zzz");
    EXPECT_EQ(Util::valToText2(5e170), "500zzz");
    EXPECT_EQ(Util::valToText2(1e171), "???");
    EXPECT_EQ(Util::valToText2(1e172), "???");
    EXPECT_EQ(Util::valToText2(std::numeric_limits<double>::infinity()), "???");
    EXPECT_EQ(Util::valToText2(std::nan("")), "???");
    EXPECT_EQ(Util::valToTextWholeNumbers(1e171), "???");
    // Each thousand step starts at its exact power of ten.
    EXPECT_EQ(Util::valToText(1e33), "1gg");
    EXPECT_EQ(Util::valToText(9.99e92), "999zz");
}

TEST(NumberText, DecimalsFollowTheHundredths)
{
    // Hundredths above zero choose two decimals even when they are rounded away.
    EXPECT_EQ(Util::valToText2(5), "5");
    EXPECT_EQ(Util::valToText2(5.001), "5.00");
    EXPECT_EQ(Util::valToText2(42), "42");
    EXPECT_EQ(Util::valToText2(7.5), "7.50");
    // Negative values never show decimals.
    EXPECT_EQ(Util::valToText2(-5.5), "-6");
    // Rounds to zero and drops its sign.
    EXPECT_EQ(Util::valToText2(-0.3), "0");
    EXPECT_TRUE(Util::ShowDigitsAfterDot(5.001));
    EXPECT_FALSE(Util::ShowDigitsAfterDot(5));
    EXPECT_FALSE(Util::ShowDigitsAfterDot(-5.5));
}

TEST(NumberText, ValueTypes)
{
    // A percentage is scaled by 100 first, and its decimals follow the scaled 12.5.
    EXPECT_EQ(Util::valToText2(0.125, ValueTypes::percentVal), "12.5 %");
    EXPECT_EQ(Util::valToText2(12345, ValueTypes::decimalVal), "12.3K");
    EXPECT_EQ(Util::valToText2(1, static_cast<ValueTypes>(7)), "???");
}

TEST(NumberText, WholeNumbersAndFixedDecimals)
{
    // Negatives are held at 0, and 0.9 gives 0 although 9.6 rounds up to 10. From a thousand on
    // the text matches the compact form.
    const std::pair<double, const char*> whole[] = {
        {-5, "0"},    {0.9, "0"},     {1.4, "1"},      {9.6, "10"},
        {45.5, "46"}, {999.4, "999"}, {999.6, "1000"}, {12345, "12.3K"},
    };
    for (const auto& [value, text] : whole)
        EXPECT_EQ(Util::valToTextWholeNumbers(value), text) << value;
    // The nearest double to 2.675 lies just below it, so rounding the binary value directly would
    // give 2.67.
    EXPECT_EQ(Util::valToText2DigitsAfterDot(2.675), "2.68");
    EXPECT_EQ(Util::valToText2DigitsAfterDot(12345), "12345.00");
    EXPECT_EQ(Util::valToTextUniversal(12345, true), "12345.00");
    EXPECT_EQ(Util::valToTextUniversal(12345, false), "12.3K");
}
