/*
 * Maps rarities to words and back through one array indexed by the enum value.
 */
#include "Rarity.h"

namespace rules {

namespace {
// The order must match the Rarity values, since both directions cast between value and index.
constexpr std::array<std::string_view, rarityCount> words = {"common",  "uncommon", "rare",
                                                             "supreme", "epic",     "legendary"};
}

std::string_view rarityWord(Rarity rarity)
{
    return words.at(static_cast<std::size_t>(rarity));
}

std::optional<Rarity> rarityFromWord(std::string_view word)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] == word) return static_cast<Rarity>(i);
    return std::nullopt;
}

} // namespace rules
