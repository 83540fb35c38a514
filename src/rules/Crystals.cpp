/*
 * Hands out one constexpr table of the crystal ids by reference, so all callers share it and
 * nothing is copied.
 */
#include "Crystals.h"

namespace rules {

const std::array<std::string_view, crystalKindCount>& crystalIds()
{
    static constexpr std::array<std::string_view, crystalKindCount> ids = {
        "crystal1a", "crystal1b", "crystal2a", "crystal2b", "crystal3a", "crystal3b",
        "crystal4a", "crystal4b", "crystal4c", "crystal4d", "crystal4e", "crystal4m"};
    return ids;
}

} // namespace rules
