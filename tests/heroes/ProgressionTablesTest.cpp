// The server charges from tables of its own; they must say what the game's hero properties and perk
// trees say, or a price on a button would be refused.

#include "ServerTables.h"

#include "HeroKinds.h"
#include "TextTable.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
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

// A six-star hero with every skill maxed evolves into the next tier's first rank with its levels
// started again: that first rank must be at least as strong as what the player gave up, and not
// much more. The tier's first factor, which the evolution's preview reads as a whole number, makes
// up the difference; Merlin's second skill is his bolts, which no rank multiplies.
TEST(ProgressionTables, AnEvolvedHeroStartsAsStrongAsItsMaxedFormerSelf)
{
    constexpr std::size_t damageFactors = 37;
    constexpr std::size_t healthFactors = 43;
    constexpr std::size_t startCell = 2, growthCell = 3, capCells = 16;
    std::map<std::string, rules::Row> properties;
    for (rules::Row& row : rules::splitTable(readFile(std::string(GAME_TABLES_DIR) + "/properties.txt"), ';'))
        if (!row.empty()) properties[row.front()] = row;
    std::map<std::string, std::vector<rules::Row>> skillsOf;
    for (rules::Row& row : rules::splitTable(readFile(std::string(GAME_TABLES_DIR) + "/skills.txt"), ';'))
        if (!row.empty()) skillsOf[row.front().substr(0, row.front().find('.'))].push_back(row);

    for (std::string_view hero : rules::heroNames())
        for (std::size_t stat = 0; stat < (hero == "Merlin" ? 1u : 2u); ++stat) {
            const std::size_t factors = stat == 0 ? damageFactors : healthFactors;
            for (int tier = 1; tier < 3; ++tier) {
                const rules::Row& row = properties.at(fmt::format("{}_{}", hero, tier));
                const rules::Row& next = properties.at(fmt::format("{}_{}", hero, tier + 1));
                const rules::Row& skill = skillsOf.at(fmt::format("{}{}", hero, tier)).at(stat);
                const rules::Row& nextSkill = skillsOf.at(fmt::format("{}{}", hero, tier + 1)).at(stat);
                ASSERT_EQ(skill[4], "exponential") << skill[0];
                int levels = 0;
                for (std::size_t k = 0; k < 6; ++k)
                    levels += std::stoi(skill[capCells + k]);
                double ranks = 1;
                for (std::size_t k = 0; k < 6; ++k)
                    if (const double f = std::stod(row[factors + k]); f != 0) ranks *= f;
                const double maxed =
                    std::stod(skill[startCell]) * std::pow(std::stod(skill[growthCell]), levels) * ranks;
                const double firstFactor = std::stod(next[factors]);
                EXPECT_GT(firstFactor, 0) << next[0];
                EXPECT_EQ(firstFactor, std::floor(firstFactor)) << next[0] << " column " << factors;
                const double evolved = std::stod(nextSkill[startCell]) * firstFactor;
                EXPECT_GE(evolved, maxed) << nextSkill[0];
                EXPECT_LE(evolved, maxed * 1.05) << nextSkill[0];
            }
        }
}

} // namespace
