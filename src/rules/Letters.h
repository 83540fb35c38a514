#pragma once
// Case changes of the game's own words (table keys, hero and rarity names), which are plain ASCII.

#include <string>
#include <string_view>

namespace rules {

std::string lower(std::string_view text);
std::string upper(std::string_view text);

} // namespace rules
