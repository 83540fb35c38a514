#pragma once
// A colour as four 8-bit channels, read from the "#RRGGBB" or "#RRGGBBAA" texts the tables use.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rules {

struct Rgba
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // "#RRGGBB" is opaque. Anything else is refused.
    static Rgba fromHtml(std::string_view text);

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

} // namespace rules
