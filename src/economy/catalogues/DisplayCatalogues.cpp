/*
 * Reads two semicolon-separated tables into records on first use and finds a record by name,
 * ignoring case. Both catalogues work alike, but a missing loot item is logged as information and
 * a missing chest as an error. Either lookup then returns null, which the caller has to handle.
 */
#include "DisplayCatalogues.h"

#include "Config.h"
#include "Letters.h"
#include "Log.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

const rules::Row& needCells(const rules::Row& row, std::size_t cells, const char* table)
{
    // The message quotes row[0], so the row must not be empty; both readers skip empty rows before
    // calling this.
    if (row.size() < cells)
        throw std::runtime_error(std::string(table) + ": the row of " + row[0] + " lacks cells");
    return row;
}

} // namespace

const PossibleBonusItems& PossibleBonusItems::shared()
{
    // A short row throws out of this initialiser; the catalogue then stays unbuilt, and the next
    // call reads the table again.
    static const PossibleBonusItems catalogue = [] {
        PossibleBonusItems read;
        for (const auto& row : Config::readFile("config/PossibleBonusItems", ';')) {
            if (row.empty()) continue;
            needCells(row, 5, "config/PossibleBonusItems");
            read.itemSettings.push_back({row[0], row[1], row[2], row[3], row[4]});
        }
        return read;
    }();
    return catalogue;
}

const PossibleBonusItemSettings* PossibleBonusItems::GetItemSettings(std::string_view name) const
{
    const std::string wanted = rules::lower(name);
    // Among duplicate names the first row wins. The pointer refers into itemSettings and holds as
    // long as that vector is unchanged.
    for (const auto& settings : itemSettings)
        if (rules::lower(settings.name) == wanted) return &settings;
    engine::Log::info("PossibleBonusItems Can't find " + wanted);
    return nullptr;
}

const ChestWindowItems& ChestWindowItems::shared()
{
    static const ChestWindowItems catalogue = [] {
        ChestWindowItems read;
        for (const auto& row : Config::readFile("config/ChestWindowItems", ';')) {
            if (row.empty()) continue;
            needCells(row, 3, "config/ChestWindowItems");
            read.itemSettings.push_back({row[0], row[1], row[2]});
        }
        return read;
    }();
    return catalogue;
}

const ChestWindowItemSettings* ChestWindowItems::GetItemSettings(std::string_view name) const
{
    const std::string wanted = rules::lower(name);
    for (const auto& settings : itemSettings)
        if (rules::lower(settings.name) == wanted) return &settings;
    engine::Log::error("ChestWindowItems Can't find item " + std::string(name));
    return nullptr;
}
