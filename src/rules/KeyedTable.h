#pragma once
// A table of rows found by their key (cell 0), kept in file order for those who walk it.

#include "TextTable.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rules {

class KeyedTable
{
public:
    // Adds a row under its cell 0. A row without cells, or whose key is already present, is not
    // added and gives false.
    bool add(Row row);

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // The row of `key`, or none.
    const Row* find(std::string_view key) const;
    // The row of `key`; a missing key throws std::out_of_range naming it.
    const Row& at(std::string_view key) const;

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<Row> rows_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace rules
