/*
 * Keeps the rows in a vector and maps each key to its row's position, which stays valid when the
 * vector grows.
 */
#include "KeyedTable.h"

#include <stdexcept>

namespace rules {

bool KeyedTable::add(Row row)
{
    if (row.empty() || index_.contains(row[0])) return false;
    // Must come before the push: the size is still the new row's position, and row[0] has not been
    // moved away.
    index_.emplace(row[0], rows_.size());
    rows_.push_back(std::move(row));
    return true;
}

const Row* KeyedTable::find(std::string_view key) const
{
    auto it = index_.find(std::string(key));
    // The pointer goes into the vector, so a later add may invalidate it.
    return it == index_.end() ? nullptr : &rows_[it->second];
}

const Row& KeyedTable::at(std::string_view key) const
{
    if (const Row* row = find(key)) return *row;
    throw std::out_of_range("No row \"" + std::string(key) + "\"");
}

} // namespace rules
