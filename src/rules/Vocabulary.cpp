/*
 * Turns words and numbers into each other by searching or indexing small constant tables. Word
 * lookups scan in order and compare exactly, and a miss gives a default or throws, depending on
 * the function. The returned views point at string literals, so they stay valid.
 */
#include "Vocabulary.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace rules::Util {

namespace {

// Row order must follow the Rarity values, because GetRarity casts the row's position to the enum.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> rarityNames{{
    {"common", "Bronze"},
    {"uncommon", "Silver"},
    {"rare", "Gold"},
    {"supreme", "Gold"},
    {"epic", "Gold"},
    {"legendary", "Gold"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 11> enemySpecies{{
    {"A", "Celt"},
    {"B", "Goblin"},
    {"C", "Skeleton"},
    {"D", "Samurai"},
    {"E", "Dwarf"},
    {"F", "Knight"},
    {"G", "Mage"},
    {"H", "Pirate"},
    {"I", "Golem"},
    {"J", "Mordred"},
    {"Z", "Goblin_loot"},
}};

// In the order of the Currency values: CurrencyFromString casts the position.
constexpr std::array<std::string_view, 4> currencyWords{"Gold", "Mana", "Dust", "Gems"};

// Star levels 2 to 6 have their own colour.
constexpr int firstColouredStar = 2;
constexpr std::array<std::string_view, 5> starColours{"#C45F5F", "#44C95F", "#3073CB", "#9321E0", "#DABB22"};
constexpr std::string_view plainStarColour = "#A5A5A5";

constexpr int stagesPerBackground = 100;
constexpr int backgroundCount = 10;

template <std::size_t N>
std::string_view entry(const std::array<std::string_view, N>& table, int index, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw std::out_of_range(std::string(what) + " " + std::to_string(index) + " does not exist");
    return table[index];
}

} // namespace

Rarity GetRarity(std::string_view word)
{
    // Row 0 is skipped because the fallback below already returns Common.
    for (std::size_t i = 1; i < rarityNames.size(); ++i)
        if (rarityNames[i].first == word) return static_cast<Rarity>(i);
    return Rarity::Common;
}

std::string_view RarityToSpriteName(std::string_view word)
{
    for (const auto& [rarity, tier] : rarityNames)
        if (rarity == word) return tier;
    throw std::out_of_range("No relic tier for the rarity \"" + std::string(word) + "\"");
}

Currency CurrencyFromString(std::string_view word)
{
    for (std::size_t i = 0; i < currencyWords.size(); ++i)
        if (currencyWords[i] == word) return static_cast<Currency>(i);
    return Currency::Gold;
}

std::string_view GetEnemyTier(int index)
{
    return entry(enemyTiers, index, "Enemy tier");
}

std::string_view GetEnemyName(std::string_view tier)
{
    for (const auto& [letter, species] : enemySpecies)
        if (letter == tier) return species;
    return "WrongName";
}

std::string_view GetHeroName(int index)
{
    return entry(heroNames, index, "Hero");
}

std::string_view NumberToString(int index)
{
    return entry(numbers, index, "Number word");
}

Rgba GetColorForStarLvl(int starLevel)
{
    // Star 2 maps to entry 0 and star 6 to entry 4; star 1 gives -1 and star 7 gives 5, so both
    // take the plain colour.
    int index = starLevel - firstColouredStar;
    if (index < 0 || static_cast<std::size_t>(index) >= starColours.size())
        return Rgba::fromHtml(plainStarColour);
    return Rgba::fromHtml(starColours[index]);
}

int GetBgIndex(int stage)
{
    // Also keeps zero and negative stages at 0, where the division below could give a negative
    // index.
    if (stage <= stagesPerBackground) return 0;
    // The smallest n with stage <= 100 (n + 1).
    int n = (stage - 1) / stagesPerBackground;
    // Stage 101 gives 1 and stage 1000 gives 9; stage 1001 gives 10, which wraps to 0.
    return n % backgroundCount;
}

} // namespace rules::Util
