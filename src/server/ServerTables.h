#pragma once
// The server's tuning tables (loot, chests, runes, ads, limits, the new account), read from text
// tables in the game's format: the key in the first cell, the values after it. Keys are unique
// across all tables; a missing key or cell, or a cell that is not a number where one is asked for,
// throws.

#include "TextTable.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class ServerTables
{
public:
    // The text of one table by its name ("stageloot" for stageloot.txt).
    using Source = std::function<std::string(const std::string& name)>;

    // Tables the game shows as well as the server plays are named with this prefix: they are the
    // game's own tables, so that what a screen promises is what the server rolls.
    static constexpr std::string_view gamePrefix = "game/";
    // The possible drops of each chest rarity, one weight per extra card.
    static constexpr const char* gameChestLoot = "game/chests.loot.type";
    // The eclipse's prices, restart share and cooldown, which the level-up popup shows.
    static constexpr const char* gameEclipse = "game/eclipse";
    // The essentials' levels: their gem prices and boosts.
    static constexpr const char* gameEssentials = "game/shop.chests";
    // The store's products, comma-separated, read apart by the store's rules.
    static constexpr const char* gameProducts = "game/in_app_products";
    // The purchase bonus of each row, comma-separated, which the shop's bonus card shows.
    static constexpr const char* gameShopBonuses = "game/Shop_Packs_Info";
    // The perk trees, whose values the drops are paid by.
    static constexpr const char* gamePerks = "game/perks";
    // The skills, whose ranks' levels a rank-up finishes.
    static constexpr const char* gameSkills = "game/skills";

    static const std::vector<std::string>& tableNames();
    // Reads the tables from the files "<name>.txt" of a folder.
    static Source folder(std::filesystem::path directory);

    explicit ServerTables(const Source& source);

    const rules::Row& row(std::string_view key) const;
    bool has(std::string_view key) const;
    const std::string& text(std::string_view key, std::size_t column = 1) const;
    double number(std::string_view key, std::size_t column = 1) const;
    int integer(std::string_view key, std::size_t column = 1) const;
    // Every value after the key, as numbers.
    std::vector<double> numbers(std::string_view key) const;
    // The rows whose keys start with a prefix, in file order.
    std::vector<const rules::Row*> rowsStartingWith(std::string_view prefix) const;

private:
    void add(const std::string& table, rules::Row row);

    std::map<std::string, rules::Row, std::less<>> rows_;
    std::vector<const rules::Row*> order_;
};

} // namespace server
