#include "CharacterSheet.h"
#include "Letters.h"

#include "NumberFormat.h"
#include "Numbers.h"
#include "Stage.h"
#include "Vocabulary.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace library {

namespace {

using rules::lower;
using rules::upper;

const std::string& cell(const rules::Row& row, std::size_t index)
{
    static const std::string none;
    return index < row.size() ? row[index] : none;
}

double number(std::string_view text)
{
    return rules::parseDouble(text).value_or(0.0);
}

// "x1.5", in the decimal mark of the game's language.
std::string multiplier(std::string_view text, double plus = 0, std::string_view pattern = "0.0")
{
    return "x" + rules::formatNumber(number(text) + plus, pattern);
}

// How a stat cell is shown.
enum class Shown
{
    Text,
    Percent,
    Times1,   // "x1.5"
    TimesTwo, // "x1.25"
    Decimal1, // "2.2"
    Decimal2, // "0.85"
    Minutes,  // whole seconds as minutes
    Seconds,  // the text and " seconds"
    Hundred,  // always "100%"
    // A factor on the damage of one kind that the enemy takes (1: all of it), shown as the share it
    // resists: 0.95 resists "5.0%", and 1.05, a weakness, "-5.0%".
    Resistance,
};

struct Stat
{
    int cell;
    Shown shown;
};

std::string show(const rules::Row& row, Stat stat)
{
    const std::string& text = cell(row, static_cast<std::size_t>(std::max(stat.cell, 0)));
    switch (stat.shown) {
    case Shown::Text:
        return text;
    case Shown::Percent:
        return percentText(text);
    case Shown::Times1:
        return multiplier(text);
    case Shown::TimesTwo:
        return multiplier(text, 0, "0.00");
    case Shown::Decimal1:
        return rules::formatNumber(number(text), "0.0");
    case Shown::Decimal2:
        return rules::formatNumber(number(text), "0.00");
    case Shown::Minutes: {
        // A cooldown under a whole number of minutes would read "0 minutes": it is given in seconds.
        const int seconds = rules::parseInt(text).value_or(0);
        if (seconds % 60 != 0) return fmt::format("{} seconds", seconds);
        return fmt::format("{} minutes", seconds / 60);
    }
    case Shown::Seconds:
        return text + " seconds";
    case Shown::Hundred:
        return "100%";
    case Shown::Resistance:
        return rules::formatNumber((1.0 - number(text)) * 100.0, "0.0") + "%";
    }
    return text;
}

constexpr std::array<Stat, heroStatRows> heroStats{{
    {1, Shown::Text},
    {2, Shown::Text},
    {4, Shown::Percent},
    {5, Shown::Percent},
    {6, Shown::Times1},
    {7, Shown::Times1},
    {10, Shown::Decimal2},
    {11, Shown::Minutes},
    {19, Shown::Percent},
    {20, Shown::Percent},
    {21, Shown::Percent},
    {22, Shown::Percent},
    {13, Shown::Seconds},
    {16, Shown::Seconds},
}};

// A drop-chance cell is the factor the battle lays on the enemy's chance of that drop (1 leaves it
// as it is), and is shown as that factor. Of the six resistance cells the first five are factors on
// the damage taken; the last, of pure damage, is the share taken off.
constexpr std::array<Stat, enemyStatRows> enemyStats{{
    {-1, Shown::Hundred},    {3, Shown::Times1},      {7, Shown::TimesTwo},    {4, Shown::Times1},
    {8, Shown::TimesTwo},    {5, Shown::Times1},      {9, Shown::TimesTwo},    {6, Shown::Times1},
    {10, Shown::TimesTwo},   {11, Shown::TimesTwo},   {12, Shown::TimesTwo},   {13, Shown::TimesTwo},
    {14, Shown::Text},       {15, Shown::Text},       {16, Shown::Decimal1},   {17, Shown::TimesTwo},
    {18, Shown::Percent},    {19, Shown::Times1},     {20, Shown::Percent},    {21, Shown::Seconds},
    {22, Shown::Percent},    {23, Shown::Percent},    {24, Shown::Percent},    {25, Shown::Percent},
    {26, Shown::Resistance}, {27, Shown::Resistance}, {28, Shown::Resistance}, {29, Shown::Resistance},
    {30, Shown::Resistance}, {31, Shown::Percent},
}};

// Picture scales of the models that are drawn larger or smaller than a hero.
struct Scale
{
    std::string_view key;
    double scale;
};
constexpr std::array<Scale, 8> scales{{{"Merlin", 0.8},
                                       {"Goblin", 0.7},
                                       {"Pirate", 0.7},
                                       {"Golem", 0.6},
                                       {"Golem_2", 0.6},
                                       {"Golem_3", 0.7},
                                       {"Mordred", 0.8},
                                       {"Goblin_loot", 0.8}}};

} // namespace

std::string heroKey(std::string_view name)
{
    std::string key(name);
    if (const auto at = key.find("Circle"); at != std::string::npos) key.replace(at, 6, "Circe");
    return key;
}

std::string enemyModelKey(std::string_view letter, int level)
{
    std::string tier(letter);
    if (tier == "J" || tier == "Z") {
        if (level == 2) tier = "Z";
        level = 3;
    }
    const std::string species(rules::Util::GetEnemyName(tier));
    return level == 3 ? species : fmt::format("{}_{}", species, level + 1);
}

std::string enemyRowKey(std::string_view letter, int level)
{
    const std::string species(rules::Util::GetEnemyName(letter));
    if (species == "Mordred") return level == 1 ? "Mordred_1" : level == 2 ? lootGoblin : "Mordred";
    return level == 3 ? species + "_1" : fmt::format("{}_{}", species, level + 1);
}

std::string heroArt(std::string_view name, int level)
{
    return fmt::format("cast/{}-{}.svg", lower(heroKey(name)), std::clamp(level, 1, 3) - 1);
}

std::string heroController(int type)
{
    static constexpr std::array<const char*, 11> controllers{
        "hero/caster",  "hero/melee",  "hero/melee", "hero/melee",  "hero/drogo", "hero/danzo",
        "hero/celeste", "hero/balrog", "hero/circe", "hero/elaine", "hero/edith"};
    if (type < 0 || type >= static_cast<int>(controllers.size())) return "hero/melee";
    return controllers[static_cast<std::size_t>(type)];
}

std::string enemyArt(std::string_view modelKey)
{
    if (modelKey == lootGoblin) return "cast/goblin-loot.svg";
    if (modelKey == "Mordred") return "cast/mordred.svg";
    const auto under = modelKey.find('_');
    const std::string species = lower(modelKey.substr(0, under));
    const std::string_view variant = under == std::string_view::npos ? "" : modelKey.substr(under + 1);
    // Variants _2 and _3 are drawn as "a" and "b"; the chief of the kind, "c".
    const char* letter = variant == "2" ? "a" : variant == "3" ? "b" : "c";
    return fmt::format("cast/{}-{}.svg", species, letter);
}

double previewScale(std::string_view modelKey)
{
    for (const auto& s : scales)
        if (s.key == modelKey) return s.scale;
    return 1.0;
}

std::string percentText(std::string_view cellText)
{
    const double value = std::clamp(number(cellText), 0.0, 1.0);
    return rules::formatNumber(value * 100.0, "0.0") + "%";
}

Sheet heroSheet(const rules::Row& row, std::string_view heroName)
{
    Sheet sheet;
    const bool merlin = heroKey(heroName) == "Merlin";
    for (int i = 0; i < heroStatRows; ++i) {
        sheet.values.push_back(show(row, heroStats[static_cast<std::size_t>(i)]));
        sheet.visible.push_back(!merlin || i < merlinHiddenFrom);
    }
    if (row.size() >= 50) {
        sheet.name = upper(row[49]);
        if (row.size() > 50) sheet.subtitle = upper(row[50]);
    }
    return sheet;
}

Sheet enemySheet(const std::vector<rules::Row>& table, std::string_view key, Sheet previous)
{
    Sheet sheet = std::move(previous);
    sheet.values.resize(enemyStatRows);
    sheet.visible.assign(enemyStatRows, true);
    if (key == lootGoblin)
        for (int i = goblinHiddenFrom; i <= goblinHiddenTo; ++i)
            sheet.visible[static_cast<std::size_t>(i)] = false;
    for (const auto& line : table) {
        if (line.empty() || line[0] != key) continue;
        for (int i = 0; i < enemyStatRows; ++i)
            sheet.values[static_cast<std::size_t>(i)] = show(line, enemyStats[static_cast<std::size_t>(i)]);
        if (line.size() >= 33) {
            sheet.name = upper(line[32]);
            if (line.size() > 33) sheet.subtitle = upper(line[33]);
        }
    }
    return sheet;
}

std::vector<std::string> enemiesMet(const std::map<int, Stage>& stages, int maxStage, bool lootGoblinKilled)
{
    std::vector<std::string> met;
    auto add = [&met](const std::string& name) {
        if (!name.empty() && name != Stage::randomEnemy &&
            std::find(met.begin(), met.end(), name) == met.end())
            met.push_back(name);
    };
    for (int number = 1; number <= maxStage; ++number) {
        const auto it = stages.find(number);
        if (it == stages.end()) continue; // every stage the battle reaches has its row
        // "random" names no enemy of its own: the battle fills it with one already met.
        add(it->second.main);
        add(it->second.support1);
        add(it->second.support2);
    }
    if (lootGoblinKilled) add(lootGoblin);
    return met;
}

std::string enemyPanelKey(int row, int panel)
{
    constexpr int bossRow = 9;
    if (row == bossRow && panel == 1) return lootGoblin;
    if (row == bossRow && panel == 2) return {};
    const std::string_view letter = rules::Util::GetEnemyTier(row);
    return fmt::format("{}_{}", rules::Util::GetEnemyName(letter), panel == 2 ? 1 : panel + 2);
}

std::string enemyPanelArt(int row, int panel)
{
    return enemyArt(enemyModelKey(rules::Util::GetEnemyTier(row), panel + 1));
}

} // namespace library
