#include "WireNumbers.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace rules {

std::optional<double> parseNumberText(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || stop != end) return std::nullopt;
    // A number beyond the range of a double is a number all the same, just not a finite one.
    if (error == std::errc::result_out_of_range) return std::numeric_limits<double>::quiet_NaN();
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::optional<long long> parseIntegerText(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string numberText(double value)
{
    // Negative zero would print as "-0", which reads back fine but looks like a debt.
    if (value == 0) return "0";
    return fmt::format("{:.15G}", value);
}

} // namespace rules
