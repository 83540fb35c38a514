#pragma once
// The short texts of large numbers: balances, prices and damage read "12.3K" or "1.50aa" instead of
// a row of digits. The letter suffixes run K, M, B, T, then aa to zz and aaa to zzz.

#include <array>
#include <string>
#include <string_view>

namespace rules {

// How a stat is shown: as it stands, or as a percentage.
enum class ValueTypes
{
    decimalVal = 0,
    percentVal = 1
};

namespace Util {

// Numbers below this carry no suffix.
inline constexpr double TextValueLenghtLimit = 1000;

// Entry k is 10^(3(k+1)), from 10^3 to 10^171: one entry more than `suffixes`.
const std::array<double, 57>& limits();
// The suffix of limits()[k]: "K", "M", "B", "T", "aa" ... "zz", "aaa" ... "zzz".
const std::array<std::string, 56>& suffixes();
// The suffixes of the thousand steps of valToText: "", "K", "M", "B", "T", "aa" ... "zz".
const std::array<std::string, 31>& NumberSuffixes();

// Compact text with two or three significant places; from 1000 with a suffix, "???" beyond zzz.
std::string valToText2(double value);
// The same for decimalVal; percentVal shows value x 100 followed by " %"; another type "???".
std::string valToText2(double value, ValueTypes type);
// Like valToText2, but whole numbers below 1000 and "0" below 1.
std::string valToTextWholeNumbers(double value);
// Exactly two decimals.
std::string valToText2DigitsAfterDot(double value);
std::string valToTextUniversal(double value, bool digitsAfterDot);
// True when the value has hundredths above zero, the test valToText2 uses to show decimals.
bool ShowDigitsAfterDot(double value);

// Floored value in steps of 1000 with NumberSuffixes: "12K".
std::string valToText(double value);
// The same steps with two decimals: "12.35K".
std::string valWithDecimalToText(double value);
// The general form of the two: `format` receives the shown number as {0} and the suffix as {1};
// "???" from 10^93 on.
std::string valToText(double value, std::string_view format, bool keepDecimals);

} // namespace Util

} // namespace rules
