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

} // namespace rules
