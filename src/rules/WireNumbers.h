#pragma once
// Numbers that travel as text between the game and its service. Both sides read and write them here,
// never through the C locale, so "1234.5" means the same number everywhere.

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// The whole text as a decimal number ("12", "-0.5", "1E+15"); none when it is not one. Infinity, NaN
// and numbers past the range of a double read as not finite, so callers decide whether they accept them.
std::optional<double> parseNumberText(std::string_view text);

// The whole text as a decimal integer that fits 64 bits; none otherwise.
std::optional<long long> parseIntegerText(std::string_view text);

// The general form: no decimal point for whole values, at most 15 significant digits, and exponent
// form ("1E+15") from the 15th power of ten.
std::string numberText(double value);

// How far, as a part of the number, numberText's 15 digits may take a number from its text: half a
// unit of the 15th digit, rounded up.
constexpr double numberTextRounding = 1e-14;

} // namespace rules
