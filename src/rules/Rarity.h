#pragma once
// The six rarities of runes, chests, crystals and relics, and the lower-case words that records
// carry for them.

#include <array>
#include <optional>
#include <string_view>

#include "Vocabulary.h"

namespace rules {

inline constexpr int rarityCount = 6;

std::string_view rarityWord(Rarity rarity);

// Only the exact lower-case word is a rarity: records are written by us, so anything else is a fault.
std::optional<Rarity> rarityFromWord(std::string_view word);

} // namespace rules
