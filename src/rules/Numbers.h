#pragma once
// Reading and writing numbers kept as text in tables and saved values: always with "." as the
// decimal point, never through the C locale.

#include <optional>
#include <string>
#include <string_view>

namespace rules {

// The number a whole text spells, or none. Surrounding spaces and a leading '+' are allowed;
// anything else after the number is not.
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<int> parseInt(std::string_view text);

// The shortest text that reads back as the same double: "12.5", "0.1", "1e+20".
std::string roundTripText(double value);

// The value cut to a whole number and held to the int range; NaN is 0.
int saturatedInt(double value);
// A balance with a count from outside added: the count is cut as saturatedInt cuts it (NaN adds
// nothing) and the sum is held to the int range.
int addedCount(int balance, double count);

} // namespace rules
