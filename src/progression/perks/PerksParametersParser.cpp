/*
 * Turns the perks table into one tree per character, and works out a perk's value and prices at a
 * given level. The first non-empty line names the characters; each later line holds a key and one
 * cell per character, so the rows are gathered into a key-to-text map per column before any tree
 * is built. The gem tiers come from the Merlin column and are copied into every perk, so they are
 * read before the trees. A malformed number is logged and becomes 1, while a missing or repeated
 * key throws and no trees are returned.
 */
#include "PerksParametersParser.h"

#include "Localizer.h"
#include "Log.h"
#include "NumberText.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Column = std::map<std::string, std::string, std::less<>>;

// Empty cells are kept so that positions match the header's. The result has at least one cell,
// which is why Parse may read cells[0] and start at begin() + 1 unchecked.
std::vector<std::string> cellsOf(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = line.find(PerksParametersParser::Separator, start);
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

void logBadCell(std::string_view character, std::string_view key)
{
    engine::Log::error(
        fmt::format("The key \"{}\" of character \"{}\" has an incorrect format!", key, character));
}

// The reference points into the column and lasts as long as it does. An empty cell counts as
// present; only an absent key throws.
const std::string& cell(const Column& column, std::string_view character, const std::string& key)
{
    auto found = column.find(key);
    if (found == column.end())
        throw std::invalid_argument(fmt::format("the perks of {} lack the key {}", character, key));
    return found->second;
}

double number(const Column& column, std::string_view character, const std::string& key)
{
    auto value = rules::parseNumberText(cell(column, character, key));
    if (!value || !std::isfinite(*value)) {
        logBadCell(character, key);
        return 1;
    }
    return *value;
}

int whole(const Column& column, std::string_view character, const std::string& key)
{
    double value = number(column, character, key);
    // The bound keeps the cast below within int range; 2.5 or 3e9 is logged and becomes 1. A cell
    // that number() already replaced by 1 passes here, so it is logged only once.
    if (value != std::trunc(value) || std::abs(value) > 2e9) {
        logBadCell(character, key);
        return 1;
    }
    return static_cast<int>(value);
}

// A description that shows its value with a per-cent sign: written so in the table, or, for a label
// key, in the label, whose value marker is then followed by one ("%1%").
bool isPercentage(const std::string& description)
{
    if (description.find('%') != std::string::npos) return true;
    const QString text = engine::Localizer::instance().tr(QString::fromStdString(description));
    return text.contains(QStringLiteral("%1%"));
}

PerkConfigurationData perk(const Column& column, std::string_view character, int node, int side,
                           const rules::PerkGemTiers& tiers)
{
    const std::string prefix = fmt::format("node{}.perk{}.", node, side);
    PerkConfigurationData data(tiers[0], tiers[1], tiers[2]);
    data.Description = cell(column, character, prefix + "description");
    data.Icon = cell(column, character, prefix + "icon");
    data.IsPercentage = isPercentage(data.Description);
    data.UnlockLevel = whole(column, character, prefix + "level.requirement");
    const std::string& type = cell(column, character, prefix + "xtype");
    // An unknown type is logged, and the progression stays as the constructor left it.
    if (type == "exponential")
        data.Progression = PerkConfigurationData::ProgressionType::Exponential;
    else if (type != "linear")
        logBadCell(character, prefix + "xtype");
    data.StartValue = number(column, character, prefix + "xstart");
    data.StepValue = number(column, character, prefix + "xstep");
    data.PriceBase = number(column, character, prefix + "price.base");
    data.PriceExponential = number(column, character, prefix + "price.exponential");
    return data;
}

} // namespace

double PerkConfigurationData::CalculateValue(int level) const
{
    return rules::perkValue(Progression == ProgressionType::Exponential, StartValue, StepValue, level);
}

std::string PerkConfigurationData::GetValueText(int level) const
{
    double value = CalculateValue(level);
    // Only the text is scaled: a value of 0.15 reads as 15, while CalculateValue still gives 0.15.
    if (IsPercentage) value *= 100;
    return rules::Util::valWithDecimalToText(value);
}

double PerkConfigurationData::CalculateManaPrice(int level) const
{
    return rules::perkManaPrice(PriceBase, PriceExponential, level);
}

int PerkConfigurationData::CalculateGemPrice(int level) const
{
    return rules::perkGemPrice(tiers, level);
}

std::map<std::string, CharacterPerksData> PerksParametersParser::Parse(std::string_view text)
{
    std::vector<std::string> names;
    std::vector<Column> columns;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // One past the end stops the loop after a last line that has no newline.
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        // Left in place, the carriage return would become part of the last name or cell.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        std::vector<std::string> cells = cellsOf(line);
        if (names.empty()) {
            names.assign(cells.begin() + 1, cells.end());
            for (std::size_t i = 0; i < names.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (names[i] == names[j])
                        throw std::invalid_argument("the perks table names " + names[i] + " twice");
            columns.resize(names.size());
            continue;
        }
        // A shorter row is accepted: the columns it does not reach simply lack that key.
        if (cells.size() > names.size() + 1)
            throw std::invalid_argument("a row of the perks table is longer than its header: " + cells[0]);
        for (std::size_t i = 1; i < cells.size(); ++i)
            if (!columns[i - 1].emplace(cells[0], cells[i]).second)
                throw std::invalid_argument(fmt::format("{} repeats the key {}", names[i - 1], cells[0]));
    }

    auto merlin = std::find(names.begin(), names.end(), "Merlin");
    if (merlin == names.end()) throw std::invalid_argument("the perks table has no column Merlin");
    const Column& gems = columns[static_cast<std::size_t>(merlin - names.begin())];
    rules::PerkGemTiers tiers{};
    const int tierLevels[] = {1, 5, 10};
    // The second tier, for example, reads perk.points.reset.gem.cost.5. The name resetWithGems
    // serves only the messages, as the cells are Merlin's.
    for (std::size_t t = 0; t < tiers.size(); ++t)
        tiers[t] = number(gems, "resetWithGems", fmt::format("perk.points.reset.gem.cost.{}", tierLevels[t]));

    std::map<std::string, CharacterPerksData> trees;
    for (std::size_t c = 0; c < names.size(); ++c) {
        CharacterPerksData tree{names[c], {}};
        // Nodes count from 1 in the table and from 0 in Perks. The first missing description ends
        // the tree, so with node1 and node3 but no node2 only node1 is read.
        for (int node = 1; columns[c].contains(fmt::format("node{}.perk1.description", node)); ++node)
            tree.Perks.push_back(
                {perk(columns[c], names[c], node, 1, tiers), perk(columns[c], names[c], node, 2, tiers)});
        trees.emplace(names[c], std::move(tree));
    }
    return trees;
}
