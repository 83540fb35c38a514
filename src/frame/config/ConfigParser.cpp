/*
 * Fills nine tables from text resources and empties them again. LoadTables hands each table to
 * parse, which splits the text into rows and adds them one at a time. Loading does not clear
 * first, so Restart has to run before a second load, or the first key already held throws.
 */
#include "ConfigParser.h"

#include "TextResources.h"

#include <fmt/format.h>

void ConfigParser::LoadTables()
{
    parse(skills, "config/skills", ';');
    parse(props, "config/properties", ';');
    parse(shopSlots, "config/shop.slots", ';');
    parse(shopChests, "config/shop.chests", ';');
    parse(inAppProducts, "config/in_app_products", ',');
    parse(chestLoot, "config/chests.loot.type", ';');
    parse(worldMap, "config/server/world_map", ';');
    parse(shopBonuses, "config/Shop_Packs_Info", ',');
    parse(eclipseValues, "config/eclipse", ';');
}

void ConfigParser::parse(Table& dict, const std::string& configPath, char separator)
{
    std::vector<rules::Row> rows = rules::splitTable(TextResources::read(configPath), separator);
    for (std::size_t line = 0; line < rows.size(); ++line) {
        rules::Row& row = rows[line];
        if (row.empty())
            throw ConfigError(fmt::format("{} line {}: the line is empty", configPath, line + 1));
        // Copied first, because the row is moved into the table and the error text still needs its
        // key.
        std::string key = row[0];
        if (!dict.add(std::move(row)))
            throw ConfigError(
                fmt::format("{} line {}: the key \"{}\" is there twice", configPath, line + 1, key));
    }
}

void ConfigParser::Restart()
{
    for (Table* table : {&skills, &props, &shopSlots, &shopChests, &inAppProducts, &chestLoot, &worldMap,
                         &shopBonuses, &eclipseValues})
        *table = Table{};
}
