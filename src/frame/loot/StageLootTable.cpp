/*
 * Finds entries by linear search over the keys fixed at construction, so a lookup never adds one.
 */
#include "StageLootTable.h"

#include <stdexcept>

StageLootTable::StageLootTable(std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        entries_.emplace_back(std::string(key), std::monostate{});
}

StageLootTable::Entry& StageLootTable::operator[](std::string_view key)
{
    for (auto& [k, entry] : entries_)
        if (k == key) return entry;
    throw std::out_of_range("no stage loot entry " + std::string(key));
}

const StageLootTable::Entry& StageLootTable::operator[](std::string_view key) const
{
    // The shared lookup writes nothing, and its result is const again on return.
    return const_cast<StageLootTable&>(*this)[key];
}
