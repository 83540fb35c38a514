#include "NumberFormat.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

using rules::formatText;

namespace {

struct PatternCase
{
    double value;
    const char* pattern;
    const char* text;
};

// A locale that writes decimals with a comma, as a German machine would.
struct CommaDecimals : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST(NumberFormat, CustomPatterns)
{
    const PatternCase cases[] = {
        // Fifteen significant digits first, then half away from zero: printf gives 2.67 and 12.2.
        {2.675, "0.00", "2.68"},
        {12.25, "00.0", "12.3"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.004, "0.00", "0.00"},
        {0.005, "0.00", "0.01"},
        {9.999, "0.00", "10.00"},
        {5, "00.0", "05.0"},
        {7, "000", "007"},
        {12345.678, "0.00", "12345.68"},
        // '#' places write nothing that is not significant; integer digits are never cut.
        {0, "##0", "0"},
        {0, "#", ""},
        {12, "##0", "12"},
        {123456, "##0", "123456"},
        {0.5, "#.##", ".5"},
        {3.1, "##0.00", "3.10"},
        // A negative value that rounds to zero shows no sign.
        {-0.3, "0", "0"},
        {-0.001, "0.00", "0.00"},
        // Beyond fifteen digits the rest is zeros.
        {1234567890123456789.0, "0", "1234567890123460000"},
        {1e20, "0", "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::formatNumber(c.value, c.pattern), c.text) << c.value << " as " << c.pattern;
}

TEST(NumberFormat, WholeNumbersAndGeneralForm)
{
    EXPECT_EQ(rules::formatWholeNumber(5, 2), "05");
    EXPECT_EQ(rules::formatWholeNumber(123, 2), "123");
    EXPECT_EQ(rules::formatWholeNumber(-1, 2), "-01");
    EXPECT_EQ(rules::formatWholeNumber(INT64_MIN, 1), "-9223372036854775808");
    EXPECT_EQ(rules::formatGeneral(12.5), "12.5");
    EXPECT_EQ(rules::formatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(rules::formatGeneral(100), "100");
    EXPECT_EQ(rules::formatGeneral(-0.0001), "-0.0001");
    EXPECT_EQ(rules::formatGeneral(0.00001), "1E-05");
    EXPECT_EQ(rules::formatGeneral(1.5e15), "1.5E+15");
}

TEST(NumberFormat, CompositeFormats)
{
    EXPECT_EQ(formatText("{0:0.00}{1}", {12.345, std::string_view("K")}), "12.35K");
    EXPECT_EQ(formatText("{0:D2}m {1:D2}s", {std::int64_t{4}, std::int64_t{7}}), "04m 07s");
    EXPECT_EQ(formatText("{1}-{0}", {std::int64_t{1}, std::string_view("a")}), "a-1");
    EXPECT_EQ(formatText("{{{0}}}", {std::int64_t{3}}), "{3}");
    EXPECT_EQ(formatText("{0:0.0}", {std::int64_t{3}}), "3.0");
    EXPECT_EQ(formatText("1.00{0}", {std::string_view("M")}), "1.00M");
}

TEST(NumberFormat, RefusesWhatItCannotWrite)
{
    EXPECT_THROW(formatText("{1}", {1.0}), std::invalid_argument);
    EXPECT_THROW(formatText("{0", {1.0}), std::invalid_argument);
    EXPECT_THROW(formatText("a}b", {}), std::invalid_argument);
    EXPECT_THROW(formatText("{0:D2}", {1.5}), std::invalid_argument);
    EXPECT_THROW(rules::formatNumber(1, "0,00"), std::invalid_argument);
    EXPECT_THROW(rules::formatNumber(1, "0.0.0"), std::invalid_argument);
}

TEST(NumberFormat, IgnoresTheLocale)
{
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::string text = formatText("{0:0.00} {1}", {2.5, 0.25});
    std::locale::global(previous);
    EXPECT_EQ(text, "2.50 0.25");
}

// German and Russian write 1,50; every form of a shown number follows the language's mark, and a
// short number with a suffix too. Nothing else changes.
TEST(NumberFormat, WritesTheLanguagesDecimalMark)
{
    rules::setDecimalMark(',');
    const std::string texts[] = {
        rules::Util::valToText2(0.015, rules::ValueTypes::percentVal),
        rules::Util::valToText2(1500),
        rules::Util::valToText2(1000),
        rules::Util::valWithDecimalToText(12.5),
        formatText("{0} {1:0.0}", {0.25, 3.0}),
        rules::Util::valToText2(250),
    };
    rules::setDecimalMark('.');
    const char* wanted[] = {"1,50 %", "1,50K", "1,00K", "12,50", "0,25 3,0", "250"};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(texts[i], wanted[i]) << i;
    EXPECT_EQ(rules::Util::valToText2(1500), "1.50K");
}
