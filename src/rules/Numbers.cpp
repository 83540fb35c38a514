/*
 * Reads numbers strictly from text and converts doubles to int without overflow. The three parsers
 * share parseWhole, which trims through numberPart and then demands that std::from_chars consume
 * the rest.
 */
#include "Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace rules {

namespace {

constexpr std::string_view spaces = " \t";

// The text without surrounding spaces and its leading '+', or none when that leaves no number.
std::optional<std::string_view> numberPart(std::string_view text)
{
    std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(spaces) - first + 1);
    if (text[0] == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and read as -5.
        if (text.empty() || text[0] == '-') return std::nullopt;
    }
    return text;
}

// Out-of-range numbers give none as well, and so does "12.5" for int, since reading stops at the
// point.
template <class T>
std::optional<T> parseWhole(std::string_view text)
{
    auto part = numberPart(text);
    if (!part) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(part->data(), part->data() + part->size(), value);
    if (error != std::errc{} || end != part->data() + part->size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> parseDouble(std::string_view text)
{
    return parseWhole<double>(text);
}

std::optional<float> parseFloat(std::string_view text)
{
    return parseWhole<float>(text);
}

std::optional<int> parseInt(std::string_view text)
{
    return parseWhole<int>(text);
}

std::string roundTripText(double value)
{
    return fmt::format("{}", value);
}

int saturatedInt(double value)
{
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the int range is undefined.
    return static_cast<int>(std::clamp(std::trunc(value), lowest, highest));
}

int addedCount(int balance, double count)
{
    // Two ints add exactly in double. Cutting the count first matters below zero: -1 with 0.5
    // stays -1 instead of becoming 0.
    return saturatedInt(static_cast<double>(balance) + saturatedInt(count));
}

} // namespace rules
