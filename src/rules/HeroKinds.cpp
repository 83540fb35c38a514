/*
 * Translates between hero type ids, names and roster slots by searching two small fixed tables,
 * with heroName as the range check for the slot lookups.
 */
#include "HeroKinds.h"

#include <fmt/format.h>

#include <stdexcept>

namespace rules {

const std::array<std::string_view, heroKindCount>& heroNames()
{
    // The position is the type id, so reordering the names would change what saved ids mean.
    static constexpr std::array<std::string_view, heroKindCount> names = {
        "Merlin",  "Arthur", "Atlas", "Borgia", "Drogo", "Danzo",
        "Celeste", "Balrog", "Circe", "Elaine", "Edith"};
    return names;
}

std::string_view heroName(int type)
{
    if (type < 0 || type >= heroKindCount)
        throw std::out_of_range(fmt::format("no hero kind has type {}", type));
    return heroNames()[static_cast<std::size_t>(type)];
}

std::optional<int> heroType(std::string_view name)
{
    const auto& names = heroNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

int rosterSlotOf(int type)
{
    // Called only for its throw on an id out of range; the name is not used.
    heroName(type);
    for (std::size_t slot = 0; slot < slotHeroTypes.size(); ++slot)
        if (slotHeroTypes[slot][0] == type || slotHeroTypes[slot][1] == type) return static_cast<int>(slot);
    // Reached only if slotHeroTypes leaves out a valid type.
    throw std::logic_error(fmt::format("hero type {} has no roster slot", type));
}

int slotPartnerOf(int type)
{
    const auto& pair = slotHeroTypes[static_cast<std::size_t>(rosterSlotOf(type))];
    // Type 7 sits in slot 2 as {3, 7}, so its partner is 3; the pair {0, 0} gives Merlin himself.
    return pair[0] == type ? pair[1] : pair[0];
}

} // namespace rules
