#pragma once
// The small number formatter behind every number the player reads. It speaks the composite formats
// the tables and texts are written in ("{0:0.00}{1}", "{0:D2}m {1:D2}s"), with the decimal mark of
// the game's language ("1.50" in English, "1,50" in German and Russian), whatever the machine's
// locale. Numbers that travel or are stored are written by WireNumbers, never here.
//
// Rounding: a number is first reduced to 15 significant digits and then rounded half away from zero
// on those decimal digits, so 2.675 shows as 2.68 although its nearest double lies just below it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace rules {

// The mark between a number's whole part and its decimals, "." until the game's language says
// otherwise.
void setDecimalMark(char mark);
char decimalMark();
// A number written with "." (by the wire form, or fmt) as the player reads it, in that mark.
std::string withDecimalMark(std::string number);

// Writes `value` by a custom pattern of digit places: '0' is a digit always written, '#' a digit
// written only when significant, and one optional '.' separates the decimals, whose count is the
// count of places after it. Integer digits beyond the pattern are always written. A value that
// rounds to zero carries no minus sign. Any other character in the pattern is refused.
std::string formatNumber(double value, std::string_view pattern);

// The "D" format: the whole number with at least `minDigits` digits, zero-padded, sign first.
std::string formatWholeNumber(std::int64_t value, int minDigits);

// A double without a pattern: up to 15 significant digits, trailing zeros dropped, and the
// exponent form ("1E+15", "1E-05") for very large and very small magnitudes.
std::string formatGeneral(double value);

using FormatArg = std::variant<double, std::int64_t, std::string_view>;

// Fills a composite format: "{n}" or "{n:format}" stands for argument n, "{{" and "}}" for braces.
// A format of "D" and digits writes a whole number; any other format is a custom pattern. A format is
// ignored for text. An index without an argument or a malformed item is refused.
std::string formatText(std::string_view composite, std::initializer_list<FormatArg> args);

} // namespace rules
