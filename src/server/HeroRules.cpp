/*
 * Parses the price, perk and skill tables once, at construction, into maps keyed by name, and
 * answers questions about prices, levels and perk values from those maps alone. Price rows of the
 * wrong length stop the construction, so the lookups need not check a row's shape again. perkKey
 * builds the key of both perk maps, for storing and for finding, so the two must keep using it. An
 * unknown resource or perk is answered with a Refusal.
 */
#include "HeroRules.h"

#include "Refusal.h"
#include "ServerTables.h"

#include "HeroKinds.h"
#include "Relics.h"
#include "TextTable.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace server {

namespace {

// Nodes and sides count from 0 in the code and from 1 in the tables: node 0, side 1 of Arthur is
// "perk.Arthur.node1.perk2".
std::string perkKey(std::string_view hero, int node, int side)
{
    return fmt::format("perk.{}.node{}.perk{}", hero, node + 1, side + 1);
}

// The game's perks table: a header row of hero names, then one row to a key ("node6.perk2.xstart"),
// one cell to a hero. Empty cells keep their place.
std::map<std::string, PerkEffect, std::less<>> perkEffects(const std::string& text)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // getline cuts at the line feed only, so with Windows line ends the last cell would keep a
        // carriage return and no longer match a hero's name or parse as a number.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, ';');)
            cells.push_back(cell);
        rows.push_back(std::move(cells));
    }
    if (rows.empty()) throw std::invalid_argument("the perks table is empty");
    const std::vector<std::string>& heroes = rows.front();
    std::map<std::string, std::map<std::string, std::string>> cellsByHero;
    // Row 0 holds the hero names and column 0 the keys, so both loops start at 1. A row shorter
    // than the header just leaves its last heroes without that key.
    for (std::size_t r = 1; r < rows.size(); ++r)
        for (std::size_t c = 1; c < rows[r].size() && c < heroes.size(); ++c)
            cellsByHero[heroes[c]][rows[r][0]] = rows[r][c];

    std::map<std::string, PerkEffect, std::less<>> effects;
    for (const auto& [hero, cells] : cellsByHero)
        for (int node = 0; node < perkNodeCount; ++node)
            for (int side = 0; side < 2; ++side) {
                const std::string prefix = fmt::format("node{}.perk{}.", node + 1, side + 1);
                auto type = cells.find(prefix + "xtype");
                auto start = cells.find(prefix + "xstart");
                auto step = cells.find(prefix + "xstep");
                // A perk without all three cells is left out, and perkValue later refuses it;
                // cells that are there but hold no number stop the loading instead.
                if (type == cells.end() || start == cells.end() || step == cells.end()) continue;
                auto startValue = rules::parseNumberText(start->second);
                auto stepValue = rules::parseNumberText(step->second);
                if (!startValue || !stepValue)
                    throw std::invalid_argument(fmt::format("the perk {}{} has no value", hero, prefix));
                effects.emplace(perkKey(hero, node, side),
                                PerkEffect{type->second == "exponential", *startValue, *stepValue});
            }
    return effects;
}

// The game's skills table: one row to a skill ("Danzo1.STRENGTH"), a hero's six in order, each with
// the levels of its six ranks from the seventeenth cell on.
std::map<std::string, std::array<std::array<int, HeroRules::maxStars>, skillCount>, std::less<>>
skillRanks(const std::string& text)
{
    constexpr std::size_t rankCells = 16;
    std::map<std::string, std::array<std::array<int, HeroRules::maxStars>, skillCount>, std::less<>> ranks;
    std::map<std::string, int, std::less<>> filled;
    for (const rules::Row& row : rules::splitTable(text, ';')) {
        // Rows too short to hold all six ranks, fewer than 22 cells, are passed over and do not
        // count towards the hero's six skills.
        if (row.size() < rankCells + HeroRules::maxStars) continue;
        const std::string& key = row[0];
        const auto dot = key.find('.');
        if (dot == std::string::npos || dot == 0) continue;
        // "Danzo1" is Danzo at phase 1.
        std::size_t digits = dot;
        // Walks back from the dot over the digits: in "Danzo1.STRENGTH" the dot is at 6 and the
        // walk stops at 5, which gives "Danzo_1", the form the lookups build from name and phase.
        // A key without digits before the dot is skipped.
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1])))
            --digits;
        if (digits == dot) continue;
        const std::string hero =
            fmt::format("{}_{}", key.substr(0, digits), key.substr(digits, dot - digits));
        // Counts the rows met so far for this hero and phase. The position of a row, not the word
        // after the dot, decides its skill index, so reordering the table's rows would swap
        // skills.
        int& skill = filled[hero];
        if (skill >= skillCount) throw std::invalid_argument(hero + " has more than six skills");
        auto& levels = ranks[hero][static_cast<std::size_t>(skill++)];
        for (std::size_t r = 0; r < levels.size(); ++r) {
            auto cell = rules::parseNumberText(row[rankCells + r]);
            if (!cell) throw std::invalid_argument(fmt::format("{} has no levels for rank {}", key, r + 1));
            levels[r] = static_cast<int>(*cell);
        }
    }
    return ranks;
}

} // namespace

// rankUpPrice uses the row it finds without a check, so this must fill a row for every hero name
// and every phase up to maxPhase.
HeroRules::HeroRules(const ServerTables& tables, const std::string& perksTable,
                     const std::string& skillsTable)
    : effects_(perkEffects(perksTable)), skillRanks_(skillRanks(skillsTable))
{
    std::vector<double> slots = tables.numbers("hero.slot.price");
    if (slots.size() != slotPrices_.size()) throw std::invalid_argument("hero.slot.price needs six prices");
    std::copy(slots.begin(), slots.end(), slotPrices_.begin());

    for (std::string_view name : rules::heroNames())
        for (int phase = 1; phase <= maxPhase; ++phase) {
            std::string key = fmt::format("{}_{}", name, phase);
            std::vector<double> row = tables.numbers("hero.rankup." + key);
            if (row.size() != 12)
                throw std::invalid_argument(fmt::format("hero.rankup.{} needs 12 prices", key));
            std::array<double, 12> prices{};
            std::copy(row.begin(), row.end(), prices.begin());
            rankUps_.emplace(std::move(key), prices);

            for (int node = 0; node < perkNodeCount; ++node)
                for (int side = 0; side < 2; ++side) {
                    std::string perk = perkKey(name, node, side);
                    // Perk prices do not depend on the phase, so they are read at the first phase
                    // and skipped at the later ones.
                    if (perks_.contains(perk)) continue;
                    std::vector<double> cells = tables.numbers(perk);
                    if (cells.size() != 3) throw std::invalid_argument(perk + " needs three numbers");
                    perks_.emplace(perk, PerkRules{static_cast<int>(cells[0]), cells[1], cells[2]});
                }
        }

    // These four are the whole exchange: gemQuote refuses a resource without a rate here.
    for (const char* resource : {"Gold", "Mana", "Dust", "Relics"})
        exchangeRates_.emplace(resource, tables.number(fmt::format("exchange.rate.{}", resource)));

    std::vector<double> tiers = tables.numbers("perk.gem.tiers");
    if (tiers.size() != gemTiers_.size()) throw std::invalid_argument("perk.gem.tiers needs three tiers");
    std::copy(tiers.begin(), tiers.end(), gemTiers_.begin());
}

double HeroRules::slotPrice(int slot) const
{
    // The checked access throws for a slot out of range; a negative slot turns into a huge index
    // and throws too.
    return slotPrices_.at(static_cast<std::size_t>(slot));
}

// A phase 1 hero with three stars pays row[3] relics and row[9] mana of its phase 1 row. With six
// stars it pays row[0] and row[6] of the phase 2 row, but still in relics of its present phase, as
// the key is made from hero.phase.
std::optional<RankUpPrice> HeroRules::rankUpPrice(const HeroRecord& hero) const
{
    // Within a phase the star s costs index s; the evolution costs index 0 of the next phase's row.
    bool evolution = hero.stars >= maxStars;
    if (evolution && hero.phase >= maxPhase) return std::nullopt;
    int phase = evolution ? hero.phase + 1 : hero.phase;
    std::size_t index = evolution ? 0 : static_cast<std::size_t>(hero.stars);
    const auto& row = rankUps_.find(fmt::format("{}_{}", hero.name(), phase))->second;
    return RankUpPrice{row[6 + index], static_cast<int>(row[index]),
                       rules::relicKey(hero.name(), hero.phase - 1)};
}

// Adds up the levels of the ranks reached: if the ranks take 5, 10 and 15 levels, two stars give
// 15. A hero or skill the table does not have gives 0.
int HeroRules::rankFinishedLevel(const HeroRecord& hero, int skill) const
{
    auto found = skillRanks_.find(fmt::format("{}_{}", hero.name(), hero.phase));
    if (found == skillRanks_.end() || skill < 0 || skill >= skillCount) return 0;
    const auto& levels = found->second[static_cast<std::size_t>(skill)];
    int sum = 0;
    for (int r = 0; r < std::min(hero.stars, maxStars); ++r)
        sum += levels[static_cast<std::size_t>(r)];
    return sum;
}

std::array<int, skillCount> HeroRules::freeLevels(const HeroRecord& hero) const
{
    // The two first skills start learned at level 0, the others not learned.
    constexpr int firstLevel = 0;
    constexpr int notLearned = -1;
    constexpr int learnedFromTheStart = 2;
    std::array<int, skillCount> levels{};
    // The copy stands one star lower, so a hero at three stars gets the sum of its first two
    // ranks.
    HeroRecord rankBelow = hero;
    rankBelow.stars = hero.stars - 1;
    for (int k = 0; k < skillCount; ++k) {
        int& level = levels[static_cast<std::size_t>(k)];
        level = k < learnedFromTheStart ? firstLevel : notLearned;
        // At one star the active skill is given its first level.
        if (hero.stars <= 1 && k == activeSkillId) level = firstLevel;
        // From two stars on, even a skill not learned rises to at least 0, since the sum is never
        // below the 0 of an unknown skill unless the table holds negative levels.
        if (hero.stars >= 2) level = std::max(level, rankFinishedLevel(rankBelow, k));
    }
    return levels;
}

int HeroRules::gemQuote(std::string_view resource, double amount) const
{
    auto rate = exchangeRates_.find(resource);
    if (rate == exchangeRates_.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("{} cannot be exchanged", resource));
    // Rounds up, so a fraction of a gem costs a whole one: 5 at a rate of 0.5 is 2.5 and costs 3.
    // Nothing or less still costs 1, and the upper bound of 2e9 keeps the cast within an int.
    double gems = std::ceil(std::max(0.0, amount) * rate->second);
    return static_cast<int>(std::clamp(gems, 1.0, 2e9));
}

float HeroRules::perkValue(std::string_view hero, int node, int side, int points) const
{
    auto found = effects_.find(perkKey(hero, node, side));
    if (found == effects_.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("{} has no perk node {}", hero, node + 1));
    const PerkEffect& e = found->second;
    return static_cast<float>(rules::perkValue(e.exponential, e.start, e.step, points));
}

// The reference points into perks_, which is filled only in the constructor, so it holds as long
// as this object does.
const PerkRules& HeroRules::perk(std::string_view hero, int node, int side) const
{
    auto found = perks_.find(perkKey(hero, node, side));
    if (found == perks_.end())
        throw Refusal(ErrorCode::NotAllowed, fmt::format("{} has no perk node {}", hero, node + 1));
    return found->second;
}

} // namespace server
