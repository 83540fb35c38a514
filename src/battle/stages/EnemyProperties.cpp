/*
 * Turns the enemy table file into a map keyed by enemy type and looks rows up in it. Two arrays of
 * member pointers tie runs of cells to float fields, so one loop fills both runs and a row is
 * accepted only when it is complete. Parsing must come before the first lookup, because lookups
 * read the map that parsing leaves in the configuration.
 */
#include "EnemyProperties.h"

#include "Config.h"
#include "Numbers.h"
#include "TextResources.h"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace {

constexpr const char* enemiesPath = "config/enemies";
constexpr char enemySeparator = ';';
// The highest cell read is 32, the boss name, so a usable line has at least 33 cells.
constexpr std::size_t enemyCells = 33;
constexpr std::size_t reachCell = 14;
constexpr std::size_t natureCell = 15;
constexpr std::size_t bossNameCell = 32;

// The float columns in table order: 1 to 13, then 16 to 31.
using FloatField = float EnemyProperties::*;
// The position in the array is the column: entry i is read from cell 1 + i, so damageMult comes
// from cell 1 and chestsChanceMult from cell 13. Reordering entries silently swaps values between
// fields.
constexpr std::array<FloatField, 13> dropColumns{
    &EnemyProperties::damageMult,         &EnemyProperties::healthMult,
    &EnemyProperties::goldMult,           &EnemyProperties::manaMult,
    &EnemyProperties::dustMult,           &EnemyProperties::gemsMult,
    &EnemyProperties::manaChanceMult,     &EnemyProperties::dustChanceMult,
    &EnemyProperties::gemsChanceMult,     &EnemyProperties::relicsChanceMult,
    &EnemyProperties::crystalsChanceMult, &EnemyProperties::runesChanceMult,
    &EnemyProperties::chestsChanceMult};
// These start one cell after the nature cell: attackCooldown is cell 16 and pOfLifeResistance, the
// sixteenth entry, is cell 31.
constexpr std::array<FloatField, 16> fightColumns{&EnemyProperties::attackCooldown,
                                                  &EnemyProperties::attacksPerSecond,
                                                  &EnemyProperties::critChance,
                                                  &EnemyProperties::critMult,
                                                  &EnemyProperties::skillCastChance,
                                                  &EnemyProperties::skillCooldown,
                                                  &EnemyProperties::miss,
                                                  &EnemyProperties::dodge,
                                                  &EnemyProperties::regen,
                                                  &EnemyProperties::lifesteal,
                                                  &EnemyProperties::meleeResistance,
                                                  &EnemyProperties::rangedResistance,
                                                  &EnemyProperties::physResistance,
                                                  &EnemyProperties::magicResistance,
                                                  &EnemyProperties::tapResistance,
                                                  &EnemyProperties::pOfLifeResistance};

// Stops at the first cell that is not a number, leaving the row half filled, so the caller must
// drop the row on false. The caller also guarantees that first + N cells exist.
template <std::size_t N>
bool readFloats(EnemyProperties& row, const rules::Row& cells, std::size_t first,
                const std::array<FloatField, N>& fields)
{
    for (std::size_t i = 0; i < N; ++i) {
        auto value = rules::parseFloat(cells[first + i]);
        if (!value) return false;
        row.*fields[i] = *value;
    }
    return true;
}

std::optional<EnemyProperties> readEnemy(const rules::Row& cells)
{
    if (cells.size() < enemyCells) return std::nullopt;
    EnemyProperties row;
    if (!readFloats(row, cells, 1, dropColumns) || !readFloats(row, cells, natureCell + 1, fightColumns))
        return std::nullopt;
    // Cells "Melee" and "Physical" become "Melee.Physical".
    row.damageType = cells[reachCell] + "." + cells[natureCell];
    row.bossName = cells[bossNameCell];
    return row;
}

} // namespace

void EnemyProperties::parse()
{
    // Rows gather in a local map, so the configuration keeps the earlier table until the whole
    // file has been read.
    EnemyPropertiesMap rows;
    for (const auto& cells : Config::readFile(enemiesPath, enemySeparator))
        if (auto row = readEnemy(cells)) rows.try_emplace(cells[0], std::move(*row));
    Config::enemyProperties() = std::move(rows);
}

const EnemyProperties& EnemyProperties::at(std::string_view type)
{
    const auto& rows = Config::enemyProperties();
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = rows.find(type);
    if (it == rows.end()) throw ConfigError(fmt::format("{} has no enemy \"{}\"", enemiesPath, type));
    return it->second;
}
