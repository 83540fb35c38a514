#pragma once
// Case changes and replacements in the game's own words (table keys, hero and rarity names, label
// templates), which are plain ASCII.

#include <string>
#include <string_view>

namespace rules {

std::string lower(std::string_view text);
std::string upper(std::string_view text);
bool sameIgnoringCase(std::string_view a, std::string_view b);
// Every `what` in `text` replaced by `with`, left to right; what a replacement brings is not searched,
// and an empty `what` leaves the text as it is.
std::string replaceAll(std::string text, std::string_view what, std::string_view with);

} // namespace rules
