#pragma once
// The nine tuning tables that the game scene loads when it starts: skills, hero properties, shop
// slots and chests, store products, chest loot, the world map, the shop pack bonuses and the
// eclipse. Each is keyed by its cell 0 and holds the whole row, key included, so column n of a row
// is cell n. These tables are strict: a repeated key or an empty line stops the load.

#include "KeyedTable.h"
#include "TextResources.h"

#include <string>

class ConfigParser
{
public:
    using Table = rules::KeyedTable;

    static inline Table skills;
    static inline Table props;
    static inline Table shopSlots;
    static inline Table shopChests;
    static inline Table inAppProducts;
    static inline Table chestLoot;
    static inline Table worldMap;
    static inline Table shopBonuses;
    static inline Table eclipseValues;

    // Loads the nine tables one after the other. A table that fails stops the load: it stays
    // partly filled and the tables after it stay empty.
    static void LoadTables();
    // Adds every row of the resource to `dict` under its key. A repeated key or an empty row throws
    // ConfigError; the rows before it stay.
    static void parse(Table& dict, const std::string& configPath, char separator);
    // Empties all nine tables, as the game does when it quits.
    static void Restart();
};
