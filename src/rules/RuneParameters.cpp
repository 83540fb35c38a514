/*
 * Loads the runes table and answers from it what runes are worth, what they cost and which ones
 * are drawn. parse() splits the text into keyed rows, then builds families with their properties,
 * and then the per-rarity steps, costs and multipliers; unreadable cells are collected in
 * problems_, while structural faults throw. The const methods work on that data, and the draws
 * take their randomness from the caller's UnitDraw. Drawn runes point into families_, so the
 * RuneParameters they came from must outlive them and stay in place.
 */
#include "RuneParameters.h"

#include "DropCredit.h"
#include "NumberText.h"
#include "Rarity.h"
#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace rules {

namespace {

constexpr char separator = ';';
// Rows holding a single value keep it in this column too, which is why number() reads it by
// default.
constexpr std::string_view descriptionColumn = "description";
constexpr std::string_view typeColumn = "rune.property.xtype";
constexpr std::string_view startColumn = "rune.property.xstart";
constexpr std::string_view stepColumn = "rune.property.xstep";
constexpr std::string_view weightColumn = "rune.property.weight";

using Cells = std::map<std::string, std::string, std::less<>>;

struct Rows
{
    // Table order, which later decides the order of families and the property ids.
    std::vector<std::pair<std::string, Cells>> ordered;
    // Points into `ordered`, so no row may be added once this is filled. Moving a Rows keeps the
    // pointers good; a copy would still point into the original.
    std::map<std::string, const Cells*, std::less<>> byKey;

    // Empty cells are not stored, so an empty cell throws just like an absent one.
    const std::string& cell(std::string_view key, std::string_view column) const
    {
        auto row = byKey.find(key);
        if (row == byKey.end())
            throw std::invalid_argument(fmt::format("the runes table has no row {}", key));
        auto found = row->second->find(column);
        if (found == row->second->end())
            throw std::invalid_argument(fmt::format("the runes table row {} has no {}", key, column));
        return found->second;
    }
    bool has(std::string_view key) const { return byKey.contains(key); }
};

// Cells are kept at their places, empty ones too, so that each lines up with its header.
std::vector<std::string> splitKeepingEmpty(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        std::size_t end = line.find(separator, start);
        // "a;;b" gives three cells and "a;" gives two, the last one empty. Even an empty line
        // would give one cell, so front() is valid on the result.
        cells.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return cells;
        start = end + 1;
    }
}

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one past the last character so that a final line without a line break is kept.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            // Blank lines are dropped, so the header is the first line with any character in it.
            if (i > start) out.push_back(text.substr(start, i - start));
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    return out;
}

Rows readRows(std::string_view text)
{
    std::vector<std::string_view> all = lines(text);
    if (all.empty()) throw std::invalid_argument("the runes table is empty");
    std::vector<std::string> header = splitKeepingEmpty(all.front());
    Rows rows;
    for (std::size_t i = 1; i < all.size(); ++i) {
        std::vector<std::string> cells = splitKeepingEmpty(all[i]);
        // A row without a key cannot be looked up and is passed over.
        if (cells.front().empty()) continue;
        Cells row;
        for (std::size_t j = 1; j < cells.size(); ++j) {
            // Skipped before the width check, so trailing separators beyond the header's last
            // column are accepted; a filled cell there throws.
            if (cells[j].empty()) continue;
            if (j >= header.size())
                throw std::invalid_argument(
                    fmt::format("the runes table row {} has a cell beyond the last column", cells.front()));
            row[header[j]] = cells[j];
        }
        rows.ordered.emplace_back(cells.front(), std::move(row));
    }
    // Runs after the last row is in place, because a growing vector would move the cells that
    // byKey points to.
    for (const auto& [key, cells] : rows.ordered)
        if (!rows.byKey.emplace(key, &cells).second)
            throw std::invalid_argument(fmt::format("Key duplicated: {}", key));
    return rows;
}

// A cell that does not read is noted and counts as 1 (a number) or linear (a progression), so that
// one slip in the table costs one value, not the whole feature. A missing row or column still stops.
std::string formatProblem(std::string_view column, std::string_view owner)
{
    return fmt::format("The key \"{}\" of property \"{}\" has an incorrect format!", column, owner);
}

// `key` and `column` pick the cell; `owner` is just the name put into the problem text, with the
// key standing in when it is empty. Infinity and NaN count as unreadable.
double number(const Rows& rows, std::vector<std::string>& problems, std::string_view key,
              std::string_view column = descriptionColumn, std::string_view owner = {})
{
    auto value = parseNumberText(rows.cell(key, column));
    if (value && std::isfinite(*value)) return *value;
    problems.push_back(formatProblem(column, owner.empty() ? key : owner));
    return 1;
}

Progression progression(const Rows& rows, std::vector<std::string>& problems, std::string_view key,
                        std::string_view owner)
{
    const std::string& text = rows.cell(key, typeColumn);
    if (text == "linear") return Progression::Linear;
    if (text == "exponential") return Progression::Exponential;
    problems.push_back(formatProblem(typeColumn, owner));
    return Progression::Linear;
}

// The weighted walk shared by every draw: the first candidate whose weight reaches what is left of
// the draw; -1 when none does.
int walk(const std::vector<double>& weights, double unit)
{
    // With weights 1 and 3 and a draw of 0.5, x starts at 2; the first weight falls short, x drops
    // to 1 and the second is picked. No candidate is found for an empty list, or when rounding in
    // the subtractions leaves x just above the last weight.
    double total = 0;
    for (double w : weights)
        total += w;
    double x = total * unit;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] >= x) return static_cast<int>(i);
        x -= weights[i];
    }
    return -1;
}

int uniformIndex(std::size_t count, const UnitDraw& draw)
{
    // A draw of exactly 1 would give `count`, so the result is held to the last index. The count
    // must be above zero, or the result is -1.
    return std::min(static_cast<int>(draw() * static_cast<double>(count)), static_cast<int>(count) - 1);
}

} // namespace

double PropertyDefinition::valueAt(int level) const
{
    // Level 0 and anything below give the plain start. With start 2 and step 3, level 2 gives 8
    // when linear and 18 when exponential.
    int l = std::max(level, 0);
    switch (progression) {
    case Progression::Linear:
        return start + step * l;
    case Progression::Exponential:
        return start * std::pow(step, l);
    }
    return start;
}

int PropertyDefinition::number() const
{
    if (id.empty() || id.back() < '0' || id.back() > '9')
        throw std::invalid_argument(fmt::format("the rune property {} ends in no digit", id));
    // Takes the last character alone, so an id ending in 12 yields 2.
    return id.back() - '0';
}

std::string RuneFamily::titleName() const
{
    std::string title = name;
    // Tests for ASCII letters directly, so the result does not depend on the locale; a name
    // starting with anything else is returned as it is.
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

RuneParameters RuneParameters::parse(std::string_view text)
{
    Rows rows = readRows(text);
    RuneParameters p;
    for (const auto& [key, cells] : rows.ordered) {
        // The number of filled cells besides the key tells the kinds of row apart: two or more
        // make a rune property, while single values are fetched by key further down. A second
        // filled cell in a single-value row would therefore turn it into a property.
        if (cells.size() < 2) continue;
        std::size_t dot = key.find('.');
        std::size_t next = key.find('.', dot + 1);
        if (dot == std::string::npos || next == std::string::npos)
            throw std::invalid_argument(fmt::format("the rune property {} names no family", key));
        // The family is the part between the first two dots: "a.fire.b1" belongs to "fire".
        std::string familyName = key.substr(dot + 1, next - dot - 1);
        auto family = std::ranges::find(p.families_, familyName, &RuneFamily::name);
        // Families are created at their first property, so none is ever empty, which the fallback
        // draws rely on. The iterator is fetched again because push_back may have moved the
        // elements.
        if (family == p.families_.end()) {
            p.families_.push_back(RuneFamily{familyName, {}, {}, {}});
            family = std::prev(p.families_.end());
        }
        PropertyDefinition property;
        property.id = key;
        property.family = familyName;
        property.description = rows.cell(key, descriptionColumn);
        // Decides whether valueText multiplies by 100; the percent sign itself stays in the
        // description.
        property.isPercentage = property.description.find("{0}%") != std::string::npos;
        property.progression = progression(rows, p.problems_, key, familyName);
        property.start = number(rows, p.problems_, key, startColumn, familyName);
        property.step = number(rows, p.problems_, key, stepColumn, familyName);
        property.weight = number(rows, p.problems_, key, weightColumn, familyName);
        // Called just for its exception, so that an id without a final digit fails at load and not
        // at first use.
        property.number();
        family->properties.push_back(std::move(property));
    }
    if (p.families_.empty()) throw std::invalid_argument("the runes table names no family");
    // Needs the complete list of families, hence a second pass. Each family must have a weight row
    // for every rarity, since a missing row throws.
    for (RuneFamily& family : p.families_)
        for (int r = 0; r < rarityCount; ++r) {
            std::string_view word = rarityWord(static_cast<Rarity>(r));
            family.weight[r] =
                number(rows, p.problems_, fmt::format("rune.weight.family.{}.{}", family.name, word),
                       descriptionColumn, family.name);
            family.propertyRarityWeight[r] =
                number(rows, p.problems_, fmt::format("rune.weight.property.{}.{}", family.name, word),
                       descriptionColumn, family.name);
        }
    for (int r = 0; r < rarityCount; ++r) {
        std::string_view word = rarityWord(static_cast<Rarity>(r));
        UpgradeStep& step = p.steps_[r];
        // The cast cuts decimals, so 3.9 counts as 3 levels.
        step.amount =
            static_cast<int>(number(rows, p.problems_, fmt::format("rune.upgrades.number.{}", word)));
        step.exponential =
            number(rows, p.problems_, fmt::format("rune.upgrades.goldprice.exponential.{}", word));
        step.successChance = number(rows, p.problems_, fmt::format("rune.upgrades.successchance.{}", word));
        step.upgradeUpper =
            number(rows, p.problems_, fmt::format("rune.upgrades.goldprice.upperbound.{}", word));
        step.upgradeLower =
            number(rows, p.problems_, fmt::format("rune.upgrades.goldprice.lowerbound.{}", word));
        // There is no rank above the last rarity, so its rank-up rows are not required and the two
        // bounds keep their initial values.
        if (r + 1 < rarityCount) {
            step.rankUpUpper =
                number(rows, p.problems_, fmt::format("rune.rankup.manaprice.upperbound.{}", word));
            step.rankUpLower =
                number(rows, p.problems_, fmt::format("rune.rankup.manaprice.lowerbound.{}", word));
        }
        p.rarityWeights_[r] = number(rows, p.problems_, fmt::format("rune.weight.rarity.{}", word),
                                     descriptionColumn, "Rarity Weight");
    }
    p.identifyExponential_ = number(rows, p.problems_, "rune.identify.property.gem.cost.rarity.exponential");
    // Counts up from 1 to the first missing number; a row after a gap is not read. The cost of
    // property 1 lands at index 0, which is position 0 in identifyCost. The reroll costs below
    // follow the same rule.
    for (int n = 1; rows.has(fmt::format("rune.identify.property{}.gem.cost", n)); ++n)
        p.identifyCosts_.push_back(
            number(rows, p.problems_, fmt::format("rune.identify.property{}.gem.cost", n)));
    p.rerollExponential_ = number(rows, p.problems_, "rune.reroll.multiple.times.cost.exponential");
    for (int n = 1; rows.has(fmt::format("rune.reroll.property{}.gem.cost", n)); ++n)
        p.rerollCosts_.push_back(
            number(rows, p.problems_, fmt::format("rune.reroll.property{}.gem.cost", n)));
    p.propertyRarityMultiplier_ = number(rows, p.problems_, "rune.multiplier.propertyrarity");
    p.propertySlotMultiplier_ = number(rows, p.problems_, "rune.multiplier.propertyslot");
    p.rarityMultiplier_ = number(rows, p.problems_, "rune.multiplier.runerarity");
    p.typeMultiplier_ = number(rows, p.problems_, "rune.multiplier.runetype");
    p.randomFactor_ = number(rows, p.problems_, "rune.multiplier.randomfactor");
    return p;
}

const RuneFamily* RuneParameters::family(std::string_view name) const
{
    auto found = std::ranges::find(families_, name, &RuneFamily::name);
    return found == families_.end() ? nullptr : &*found;
}

// Ids count from 1 in table order within the family and have nothing to do with the digit number()
// returns. An unknown family or id gives null.
const PropertyDefinition* RuneParameters::property(std::string_view familyName, int propertyId) const
{
    const RuneFamily* f = family(familyName);
    if (!f || propertyId < 1 || propertyId > static_cast<int>(f->properties.size())) return nullptr;
    return &f->properties[propertyId - 1];
}

int RuneParameters::propertyId(const PropertyDefinition& property) const
{
    const RuneFamily* f = family(property.family);
    // Compares addresses, not contents, so the argument must be the very object held in families_;
    // an equal copy throws.
    for (std::size_t i = 0; f && i < f->properties.size(); ++i)
        if (&f->properties[i] == &property) return static_cast<int>(i) + 1;
    throw std::invalid_argument(fmt::format("the property {} is not in the runes table", property.id));
}

// The level at which the property at this position stops growing: with amounts 3, 3 and 4,
// positions 0, 1 and 2 end at 3, 6 and 10. Positions outside the table are held to its ends.
int RuneParameters::stepEnd(int position) const
{
    int last = std::clamp(position, 0, rarityCount - 1);
    int sum = 0;
    for (int k = 0; k <= last; ++k)
        sum += steps_[k].amount;
    return sum;
}

// Sums the first `stars` amounts, so with amounts 3 and 3 a two-star rune is ready at level 6. The
// match is exact: a level beyond the sum is not ready, and zero stars are ready at level 0.
bool RuneParameters::isReadyToRankUp(int level, int stars) const
{
    int rows = std::clamp(stars, 0, rarityCount);
    int sum = 0;
    for (int k = 0; k < rows; ++k)
        sum += steps_[k].amount;
    return level == sum;
}

// Each position grows during its own stretch of levels, and the multipliers are laid on top. With
// amounts 3 and 3, position 1 at level 5 has gone 2 steps of at most 3.
double RuneParameters::propertyValue(const RuneDefinition& rune, int level, int stars, int position) const
{
    const RuneProperty& property = rune.properties.at(static_cast<std::size_t>(position));
    int cap = stepEnd(position);
    int inStep = level;
    if (position > 0) {
        inStep = level - stepEnd(position - 1);
        cap = stepEnd(position) - stepEnd(position - 1);
    }
    // Before its stretch begins inStep is negative, which valueAt treats as level 0, so the
    // property shows its start value.
    double value = property.data->valueAt(std::min(inStep, cap));
    value *= std::pow(propertyRarityMultiplier_, static_cast<int>(property.rarity));
    value *= std::pow(propertySlotMultiplier_, position);
    // A property from the rune's own family gets the type bonus; a rune without a family gets
    // none.
    if (rune.family && property.data->family == rune.family->name) value *= typeMultiplier_;
    return value * std::pow(rarityMultiplier_, stars);
}

std::string RuneParameters::valueText(const RuneDefinition& rune, int level, int stars, int position) const
{
    double value = propertyValue(rune, level, stars, position);
    // A stored 0.125 becomes 12.5 and reads "12.50" with the point as mark.
    if (rune.properties.at(static_cast<std::size_t>(position)).data->isPercentage) value *= 100;
    return Util::valWithDecimalToText(value);
}

// Position counts from 0, and one without a cost row throws. A cost of 10 with exponential 2 comes
// to 40 at rarity index 2.
double RuneParameters::identifyCost(int position, Rarity propertyRarity) const
{
    return identifyCosts_.at(static_cast<std::size_t>(position)) *
           std::pow(identifyExponential_, static_cast<int>(propertyRarity));
}

// The two parts are priced and rounded separately and then added. With a cost of 10 and
// exponential 1.5, 2 rarity rerolls give 22.5, rounded to 22, and 0 property rerolls give 10,
// together 32.
std::int64_t RuneParameters::rerollCost(int position, double rarityRerolls, double propertyRerolls,
                                        RerollToggles toggles) const
{
    double c = rerollCosts_.at(static_cast<std::size_t>(position));
    auto part = [&](bool on, double count) -> std::int64_t {
        if (!on) return 0;
        double value = std::nearbyint(c * std::pow(rerollExponential_, count));
        // Written as a negated comparison so that NaN throws as well; the check has to precede the
        // cast.
        if (!(std::abs(value) <= std::numeric_limits<std::int32_t>::max()))
            throw std::out_of_range("a reroll price beyond the 32-bit range");
        return static_cast<std::int64_t>(value);
    };
    std::int64_t sum = part(toggles.rarity, rarityRerolls) + part(toggles.property, propertyRerolls);
    // Each part may fit the 32-bit range while the sum does not; the sum itself cannot overflow in
    // 64 bits.
    if (sum > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("a reroll price beyond the 32-bit range");
    return sum;
}

// Stars count from 1, and 0 throws because the index wraps to a huge value. The draw slides
// between the scaled bounds: 100 and 200 with exponential 2 and multiplier 1 become 200 and 400,
// and a draw of 0.25 costs 250.
double RuneParameters::upgradeCost(int stars, double multiplier, double draw) const
{
    const UpgradeStep& step = steps_.at(static_cast<std::size_t>(stars - 1));
    double f = std::pow(step.exponential, multiplier);
    return step.upgradeLower * f + (step.upgradeUpper * f - step.upgradeLower * f) * draw;
}

double RuneParameters::rankUpCost(int stars, double draw) const
{
    const UpgradeStep& step = steps_.at(static_cast<std::size_t>(stars - 1));
    return step.rankUpLower + (step.rankUpUpper - step.rankUpLower) * draw;
}

// Properties in `ignore` are recognised by address. A result always comes back, even when
// everything is ignored, at the price of more draws, so the number of calls to `draw` varies.
const PropertyDefinition* RuneParameters::drawProperty(std::string_view ownFamily, int position,
                                                       const std::vector<const PropertyDefinition*>& ignore,
                                                       const UnitDraw& draw) const
{
    auto ignored = [&](const PropertyDefinition& p) { return std::ranges::find(ignore, &p) != ignore.end(); };
    auto inside = [&](const RuneFamily& f) -> const PropertyDefinition* {
        std::vector<const PropertyDefinition*> candidates;
        std::vector<double> weights;
        for (const PropertyDefinition& p : f.properties)
            if (!ignored(p)) {
                candidates.push_back(&p);
                weights.push_back(p.weight);
            }
        int pick = walk(weights, draw());
        if (pick >= 0) return candidates[static_cast<std::size_t>(pick)];
        // When the walk finds nothing, for instance because the whole family is ignored, any
        // property of the family may come, ignored ones included. This is how a repeat can occur.
        return &f.properties[static_cast<std::size_t>(uniformIndex(f.properties.size(), draw))];
    };
    // Position 0 and each multiple of sameFamilyDistance stay in the rune's own family; the other
    // positions draw from all families.
    if (position % sameFamilyDistance == 0) {
        const RuneFamily* own = family(ownFamily);
        if (!own) throw std::invalid_argument(fmt::format("the runes table has no family {}", ownFamily));
        return inside(*own);
    }
    // One pool over every family: the property weights alone decide, and the family weights play
    // no part.
    std::vector<const PropertyDefinition*> candidates;
    std::vector<double> weights;
    for (const RuneFamily& f : families_)
        for (const PropertyDefinition& p : f.properties)
            if (!ignored(p)) {
                candidates.push_back(&p);
                weights.push_back(p.weight);
            }
    int pick = walk(weights, draw());
    if (pick >= 0) return candidates[static_cast<std::size_t>(pick)];
    // First an even pick of a family, then a fresh weighted draw inside it.
    return inside(families_[static_cast<std::size_t>(uniformIndex(families_.size(), draw))]);
}

const RuneFamily& RuneParameters::drawFamily(Rarity rarity, const UnitDraw& draw) const
{
    std::vector<double> weights;
    for (const RuneFamily& f : families_)
        weights.push_back(f.weight[static_cast<std::size_t>(rarity)]);
    int pick = walk(weights, draw());
    // Falls back to an even pick with a second draw when the weights yield no family.
    if (pick < 0) pick = uniformIndex(families_.size(), draw);
    return families_[static_cast<std::size_t>(pick)];
}

// The same weighted walk as the other draws, but it takes exactly one draw and falls back to
// Common instead of an even pick.
Rarity RuneParameters::drawRarity(const std::array<double, 6>& weights, const UnitDraw& draw)
{
    double total = 0;
    for (double w : weights)
        total += w;
    double x = total * draw();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (x <= weights[i]) return static_cast<Rarity>(i);
        x -= weights[i];
    }
    return Rarity::Common;
}

Rarity RuneParameters::rerollRarity(Rarity pivot, const UnitDraw& draw, bool& improved)
{
    int i = static_cast<int>(pivot);
    // Four equal quarters of the draw mean two ranks down, one down, the same or one up: from
    // index 3, a draw of 0.8 gives 4. The min covers a draw of exactly 1.
    int j = i - 2 + std::min(static_cast<int>(draw() * 4), 3);
    j = std::clamp(j, 0, rarityCount - 1);
    // Judged after clamping, so a reroll of the top rarity never counts as improved.
    improved = j == i + 1;
    return static_cast<Rarity>(j);
}

RuneDefinition RuneParameters::drawRune(const RuneFamily& family, Rarity rarity, const UnitDraw& draw) const
{
    RuneDefinition rune{&family, rarity, {}};
    std::vector<const PropertyDefinition*> drawn;
    // A rune has one property more than its rarity index, so index 2 gives three.
    for (int p = 0; p <= static_cast<int>(rarity); ++p) {
        const PropertyDefinition* property = drawProperty(family.name, p, drawn, draw);
        // Added at once, so that later positions avoid the properties already drawn.
        drawn.push_back(property);
        // The rarity weights come from the property's own family, which may differ from the
        // rune's. The lookup cannot fail, because drawProperty returns an element of families_.
        const RuneFamily* owner = this->family(property->family);
        rune.properties.push_back({property, drawRarity(owner->propertyRarityWeight, draw)});
    }
    return rune;
}

} // namespace rules
