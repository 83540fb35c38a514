/*
 * Loads a fixed list of tuning tables at construction and answers lookups by key from memory. A
 * Source turns a table name into text; the constructor splits it into rows, and add files each row
 * in a map under its first cell, plus a list of pointers that keeps the reading order. Single-row
 * readers go through row, so an unknown key throws, and the numeric ones also through parseCell,
 * so a missing or non-numeric cell throws too. Only has and rowsStartingWith take an absent key
 * without throwing.
 */
#include "ServerTables.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace server {

namespace {

constexpr char separator = ';';

double parseCell(const rules::Row& row, std::size_t column)
{
    if (column >= row.size())
        throw std::out_of_range(fmt::format("server table row {} has no column {}", row.front(), column));
    auto value = rules::parseNumberText(row[column]);
    // Infinity and NaN are refused along with plain text, so callers get finite numbers only.
    if (!value || !std::isfinite(*value))
        throw std::invalid_argument(fmt::format("server table row {} column {} is not a number: {}",
                                                row.front(), column, row[column]));
    return *value;
}

} // namespace

const std::vector<std::string>& ServerTables::tableNames()
{
    static const std::vector<std::string> names = {
        "account",     "limits",      "stageloot",    "chests",   "runes", "ads",     "heroes",    "journeys",
        "merlinbonus", gameChestLoot, gameEssentials, "tutorial", "shop",  "eclipse", gameEclipse, "away"};
    return names;
}

ServerTables::Source ServerTables::folder(std::filesystem::path directory)
{
    // The folder is captured by value because the Source outlives this call. With the folder
    // data/server, "stageloot" is read from data/server/stageloot.txt and "game/perks" from
    // data/perks.txt.
    return [directory = std::move(directory)](const std::string& name) {
        // The game's own tables lie one folder up from the server's.
        std::filesystem::path file = name.starts_with(gamePrefix)
                                         ? directory.parent_path() / (name.substr(gamePrefix.size()) + ".txt")
                                         : directory / (name + ".txt");
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error(fmt::format("the server table {} cannot be read", file.string()));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
}

ServerTables::ServerTables(const Source& source)
{
    for (const std::string& name : tableNames())
        for (rules::Row& row : rules::splitTable(source(name), separator))
            if (!row.empty()) add(name, std::move(row));
}

void ServerTables::add(const std::string& table, rules::Row row)
{
    // Copied before the row is moved into the map; the error below still needs it.
    std::string key = row.front();
    auto [it, added] = rows_.emplace(key, std::move(row));
    if (!added) throw std::invalid_argument(fmt::format("server table {} repeats the key {}", table, key));
    // Map nodes stay where they are when others are inserted, so these pointers hold while more
    // tables load.
    order_.push_back(&it->second);
}

const rules::Row& ServerTables::row(std::string_view key) const
{
    auto it = rows_.find(key);
    if (it == rows_.end()) throw std::out_of_range(fmt::format("no server table has the key {}", key));
    return it->second;
}

bool ServerTables::has(std::string_view key) const
{
    return rows_.find(key) != rows_.end();
}

const std::string& ServerTables::text(std::string_view key, std::size_t column) const
{
    const rules::Row& cells = row(key);
    if (column >= cells.size())
        throw std::out_of_range(fmt::format("server table row {} has no column {}", key, column));
    return cells[column];
}

double ServerTables::number(std::string_view key, std::size_t column) const
{
    return parseCell(row(key), column);
}

int ServerTables::integer(std::string_view key, std::size_t column) const
{
    double value = number(key, column);
    // The range is tested before the cast, since casting a double that int cannot hold is
    // undefined. 2.0 passes as 2; 2.5 throws.
    if (value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw std::invalid_argument(
            fmt::format("server table row {} column {} is not an integer", key, column));
    return static_cast<int>(value);
}

std::vector<double> ServerTables::numbers(std::string_view key) const
{
    const rules::Row& cells = row(key);
    std::vector<double> values;
    for (std::size_t column = 1; column < cells.size(); ++column)
        values.push_back(parseCell(cells, column));
    return values;
}

// Walks the reading order, not the map, which sorts as text and would put a key ending in 10
// before one ending in 2. The pointers are into this object's rows.
std::vector<const rules::Row*> ServerTables::rowsStartingWith(std::string_view prefix) const
{
    std::vector<const rules::Row*> found;
    for (const rules::Row* r : order_)
        if (r->front().starts_with(prefix)) found.push_back(r);
    return found;
}

} // namespace server
