#pragma once
// The game's words for rarities, currencies, enemy tiers and heroes, and the lookups between
// them and their numbers.

#include "Rgba.h"

#include <array>
#include <string_view>

namespace rules {

enum class Rarity
{
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Supreme = 3,
    Epic = 4,
    Legendary = 5
};

enum class Currency
{
    Gold = 0,
    Mana = 1,
    Dust = 2,
    Gems = 3
};

namespace Util {

// The heroes in roster order: Merlin, then the two heroes of roster slot k at 2k-1 and 2k. This is
// not the order of the hero type ids.
inline constexpr std::array<std::string_view, 11> heroNames{
    "Merlin", "Arthur", "Atlas", "Borgia", "Balrog", "Celeste", "Circe", "Drogo", "Danzo", "Elaine", "Edith"};
inline constexpr std::array<std::string_view, 11> enemyTiers{"A", "B", "C", "D", "E", "F",
                                                             "G", "H", "I", "J", "Z"};
inline constexpr std::array<std::string_view, 19> numbers{
    "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",   "nine",
    "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen"};

// The rarity of a rarity word; every other word, "common" included, is Common. Case counts.
Rarity GetRarity(std::string_view word);
// The relic tier word of a rarity word: "Bronze", "Silver" or "Gold". An unknown word throws.
std::string_view RarityToSpriteName(std::string_view word);
// "Gold", "Mana", "Dust", "Gems"; every other word is Gold.
Currency CurrencyFromString(std::string_view word);
// The indexed lookups throw std::out_of_range outside their tables.
std::string_view GetEnemyTier(int index);
// The species of a tier letter ("A" is "Celt"), or "WrongName".
std::string_view GetEnemyName(std::string_view tier);
std::string_view GetHeroName(int index);
std::string_view NumberToString(int index);
// The frame colour of a hero's star level; grey for a level without its own colour.
Rgba GetColorForStarLvl(int starLevel);
// The battlefield background of a stage: a new one every 100 stages, ten in turn.
int GetBgIndex(int stage);

} // namespace Util

} // namespace rules
