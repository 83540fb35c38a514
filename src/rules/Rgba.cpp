/*
 * Parses hex colour texts by checking the shape first and then reading two digits per channel.
 */
#include "Rgba.h"

#include <charconv>

namespace rules {

namespace {

constexpr std::size_t opaqueLength = 7;
constexpr std::size_t withAlphaLength = 9;

std::uint8_t channel(std::string_view text, std::size_t at)
{
    unsigned value = 0;
    const char* first = text.data() + at;
    auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // A pair such as "1G" stops after one digit without an error, so the end position is checked
    // too. The caller's length check keeps both characters inside the text.
    if (error != std::errc{} || end != first + 2)
        throw std::invalid_argument("Not a colour: \"" + std::string(text) + "\"");
    return static_cast<std::uint8_t>(value);
}

} // namespace

Rgba Rgba::fromHtml(std::string_view text)
{
    if (text.empty() || text[0] != '#' || (text.size() != opaqueLength && text.size() != withAlphaLength))
        throw std::invalid_argument("Not a colour: \"" + std::string(text) + "\"");
    // Alpha stays at 255 unless the longer form supplies it.
    Rgba colour{channel(text, 1), channel(text, 3), channel(text, 5), 255};
    if (text.size() == withAlphaLength) colour.a = channel(text, 7);
    return colour;
}

} // namespace rules
