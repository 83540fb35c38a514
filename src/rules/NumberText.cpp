#include "NumberText.h"

#include "NumberFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace rules::Util {

namespace {

constexpr std::string_view beyondSuffixes = "???";
constexpr double smallStep = 10;
constexpr double mediumStep = 100;
constexpr int thousandSteps = 31;

// The test for decimals: the hundredths of |v|, keeping the sign of v as the game always has.
bool hasHundredths(double value)
{
    return std::fmod(value * 100, 100) > 0;
}

std::string compactBelowLimit(double value)
{
    if (value < smallStep) return formatText(hasHundredths(value) ? "{0:0.00}" : "{0:0}", {value});
    if (value < mediumStep) return formatText(hasHundredths(value) ? "{0:00.0}" : "{0:00}", {value});
    return formatText("{0:000}", {value});
}

// From 1000 on: the suffix of the largest limit below the value, the rounding after it, so that
// 999999 reads "1000K" rather than "1.00M".
std::string withSuffix(double value)
{
    const auto& bounds = limits();
    std::size_t j = 0;
    while (j < bounds.size() && !(value <= bounds[j]))
        ++j;
    if (j == bounds.size()) return std::string(beyondSuffixes);
    if (value == bounds[j]) {
        if (j >= suffixes().size()) return std::string(beyondSuffixes);
        return formatText("{0:0.00}{1}", {1.0, std::string_view(suffixes()[j])});
    }
    double shown = value / bounds[j - 1];
    std::string_view suffix = suffixes()[j - 1];
    if (shown < smallStep) return formatText("{0:0.00}{1}", {shown, suffix});
    if (shown < mediumStep) return formatText("{0:00.0}{1}", {shown, suffix});
    return formatText("{0:000}{1}", {shown, suffix});
}

std::string letters(char letter, int count)
{
    return std::string(count, letter);
}

} // namespace

const std::array<double, 57>& limits()
{
    static const std::array<double, 57> table = [] {
        std::array<double, 57> t{};
        for (std::size_t k = 0; k < t.size(); ++k) {
            // Parsed rather than multiplied, so each entry is the double nearest its power of ten.
            std::string power = fmt::format("1e{}", 3 * (k + 1));
            std::from_chars(power.data(), power.data() + power.size(), t[k]);
        }
        return t;
    }();
    return table;
}

const std::array<std::string, 56>& suffixes()
{
    static const std::array<std::string, 56> table = [] {
        std::array<std::string, 56> t{"K", "M", "B", "T"};
        for (int i = 0; i < 26; ++i) {
            t[4 + i] = letters(static_cast<char>('a' + i), 2);
            t[30 + i] = letters(static_cast<char>('a' + i), 3);
        }
        return t;
    }();
    return table;
}

const std::array<std::string, 31>& NumberSuffixes()
{
    static const std::array<std::string, 31> table = [] {
        std::array<std::string, 31> t{"", "K", "M", "B", "T"};
        for (int i = 0; i < 26; ++i)
            t[5 + i] = letters(static_cast<char>('a' + i), 2);
        return t;
    }();
    return table;
}

std::string valToText2(double value)
{
    if (value < TextValueLenghtLimit) return compactBelowLimit(value);
    return withSuffix(value);
}

std::string valToText2(double value, ValueTypes type)
{
    switch (type) {
    case ValueTypes::decimalVal:
        return valToText2(value);
    case ValueTypes::percentVal:
        return valToText2(value * 100) + " %";
    }
    return std::string(beyondSuffixes);
}

std::string valToTextWholeNumbers(double value)
{
    if (value < 1) return "0";
    if (value < smallStep) return formatText("{0:0}", {value});
    if (value < mediumStep) return formatText("{0:00}", {value});
    if (value < TextValueLenghtLimit) return formatText("{0:000}", {value});
    return withSuffix(value);
}

std::string valToText2DigitsAfterDot(double value)
{
    return formatText("{0:0.00}", {value});
}

std::string valToTextUniversal(double value, bool digitsAfterDot)
{
    return digitsAfterDot ? valToText2DigitsAfterDot(value) : valToText2(value);
}

bool ShowDigitsAfterDot(double value)
{
    return hasHundredths(value);
}

std::string valToText(double value)
{
    return valToText(value, "{0:##0}{1}", false);
}

std::string valWithDecimalToText(double value)
{
    return valToText(value, "{0:##0.00}{1}", true);
}

std::string valToText(double value, std::string_view format, bool keepDecimals)
{
    // Step i shows the value in units of 1000^i. The bounds are the exact powers of ten of
    // limits(), so that 10^33 reads "1gg" and not "999ff" from a drifting product.
    for (int i = 0; i < thousandSteps; ++i) {
        double bound = limits()[i];
        if (value < bound) {
            double shown = i > 0 ? value / limits()[i - 1] : value;
            if (!keepDecimals) shown = std::floor(shown);
            return formatText(format, {shown, std::string_view(NumberSuffixes()[i])});
        }
    }
    return std::string(beyondSuffixes);
}

} // namespace rules::Util
