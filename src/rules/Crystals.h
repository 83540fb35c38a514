#pragma once
// The twelve crystal kinds that items are ranked up with. Loot records name a crystal by its id.

#include <array>
#include <string_view>

namespace rules {

inline constexpr int crystalKindCount = 12;

const std::array<std::string_view, crystalKindCount>& crystalIds();

} // namespace rules
