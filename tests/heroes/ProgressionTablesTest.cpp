// The server charges from tables of its own; they must say what the game's hero properties and perk
// trees say, or a price on a button would be refused.

#include "ServerTables.h"

#include "HeroKinds.h"
#include "TextTable.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The perk table keeps its empty cells, so it is split here cell by cell.
std::map<std::string, std::map<std::string, std::string>> perkColumns()
{
    std::map<std::string, std::map<std::string, std::string>> columns;
    std::istringstream in(readFile(std::string(GAME_TABLES_DIR) + "/perks.txt"));
    std::string line;
    std::vector<std::string> header;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ';');)
            cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        for (std::size_t i = 1; i < cells.size(); ++i)
            columns[header[i]][cells[0]] = cells[i];
    }
    return columns;
}

TEST(ProgressionTables, TheServersHeroPricesAreThoseOfTheHeroProperties)
{
    server::ServerTables server(server::ServerTables::folder(SERVER_TABLES_DIR));
    std::map<std::string, rules::Row> properties;
    for (rules::Row& row : rules::splitTable(readFile(std::string(GAME_TABLES_DIR) + "/properties.txt"), ';'))
        if (!row.empty()) properties[row.front()] = row;

    const char* slotFirst[] = {"Arthur_1", "Balrog_1", "Celeste_1", "Drogo_1", "Elaine_1"};
    for (int slot = 1; slot < 6; ++slot)
        EXPECT_EQ(server.number("hero.slot.price", static_cast<std::size_t>(slot) + 1),
                  std::stod(properties[slotFirst[slot - 1]][24]));
    for (std::string_view hero : rules::heroNames())
        for (int phase = 1; phase <= 3; ++phase) {
            std::string key = fmt::format("{}_{}", hero, phase);
            for (std::size_t column = 25; column <= 36; ++column)
                EXPECT_EQ(server.number("hero.rankup." + key, column - 24),
                          std::stod(properties[key][column]))
                    << key << " column " << column;
        }
}

TEST(ProgressionTables, TheServersPerkPricesAreThoseOfThePerkTrees)
{
    server::ServerTables server(server::ServerTables::folder(SERVER_TABLES_DIR));
    auto columns = perkColumns();
    const auto& merlin = columns["Merlin"];
    EXPECT_EQ(server.number("perk.gem.tiers", 1), std::stod(merlin.at("perk.points.reset.gem.cost.1")));
    EXPECT_EQ(server.number("perk.gem.tiers", 2), std::stod(merlin.at("perk.points.reset.gem.cost.5")));
    EXPECT_EQ(server.number("perk.gem.tiers", 3), std::stod(merlin.at("perk.points.reset.gem.cost.10")));
    for (std::string_view hero : rules::heroNames()) {
        const auto& column = columns[std::string(hero)];
        for (int node = 1; column.contains(fmt::format("node{}.perk1.description", node)); ++node)
            for (int side = 1; side <= 2; ++side) {
                std::string prefix = fmt::format("node{}.perk{}.", node, side);
                std::string key = fmt::format("perk.{}.node{}.perk{}", hero, node, side);
                EXPECT_EQ(server.number(key, 1), std::stod(column.at(prefix + "level.requirement"))) << key;
                EXPECT_EQ(server.number(key, 2), std::stod(column.at(prefix + "price.base"))) << key;
                EXPECT_EQ(server.number(key, 3), std::stod(column.at(prefix + "price.exponential"))) << key;
            }
    }
}

// The damage a hero deals in a second by the tables, at a tier's first level; a rank and each level
// after it multiply both heroes of a slot alike. A swing takes the cooldown plus its clip of about
// a second, played at the attack rate; misses fall out and criticals count at their chance.
double tableDamagePerSecond(const rules::Row& properties, const rules::Row& strength)
{
    constexpr double swingClipSeconds = 1;
    const double critChance = std::stod(properties[4]);
    const double critMult = std::stod(properties[6]);
    const double cooldown = std::stod(properties[9]);
    const double rate = std::stod(properties[10]);
    const double miss = std::stod(properties[19]);
    const double hit = std::stod(strength[2]);
    return hit * (1 - miss) * (1 + critChance * (critMult - 1)) / (cooldown + swingClipSeconds / rate);
}

TEST(ProgressionTables, NeitherHeroOfASlotDealsUnderHalfThePartnersDamage)
{
    std::map<std::string, rules::Row> properties;
    for (rules::Row& row : rules::splitTable(readFile(std::string(GAME_TABLES_DIR) + "/properties.txt"), ';'))
        if (!row.empty()) properties[row.front()] = row;
    std::map<std::string, rules::Row> skills;
    for (rules::Row& row : rules::splitTable(readFile(std::string(GAME_TABLES_DIR) + "/skills.txt"), ';'))
        if (!row.empty()) skills[row.front()] = row;

    for (int slot = 1; slot < rules::rosterSlotCount; ++slot)
        for (int tier = 1; tier <= 3; ++tier) {
            double damage[2];
            for (int side = 0; side < 2; ++side) {
                const std::string_view hero = rules::heroName(rules::slotHeroTypes[slot][side]);
                const auto row = properties.find(fmt::format("{}_{}", hero, tier));
                const auto strength = skills.find(fmt::format("{}{}.STRENGTH", hero, tier));
                ASSERT_NE(row, properties.end()) << hero;
                ASSERT_NE(strength, skills.end()) << hero;
                damage[side] = tableDamagePerSecond(row->second, strength->second);
            }
            EXPECT_GE(std::min(damage[0], damage[1]) / std::max(damage[0], damage[1]), 0.5)
                << "slot " << slot << " tier " << tier << ": " << damage[0] << " against " << damage[1];
        }
}

} // namespace
