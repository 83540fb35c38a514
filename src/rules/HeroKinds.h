#pragma once
// The eleven hero kinds by type id. Records on both sides of the service name a hero by these
// names, and saved keys and journeys by these ids.

#include <array>
#include <optional>
#include <string_view>

namespace rules {

inline constexpr int heroKindCount = 11;

// Names in type-id order: Merlin is 0, Edith is 10.
const std::array<std::string_view, heroKindCount>& heroNames();

// The name of a type id; an id outside 0 to 10 throws.
std::string_view heroName(int type);

// The type id of an exact name, or none.
std::optional<int> heroType(std::string_view name);

// The six roster slots and the two hero types each may hold; slot 0 holds Merlin alone.
inline constexpr int rosterSlotCount = 6;
inline constexpr std::array<std::array<int, 2>, rosterSlotCount> slotHeroTypes{
    {{0, 0}, {1, 2}, {3, 7}, {6, 8}, {4, 5}, {9, 10}}};

// The roster slot of a hero type; a type outside 0 to 10 throws.
int rosterSlotOf(int type);

// The other hero of a type's slot; Merlin's partner is Merlin.
int slotPartnerOf(int type);

} // namespace rules
