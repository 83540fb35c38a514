/*
 * Parses the semicolon-separated hint table into HintInfo records and looks them up by number.
 * Each row passes through small cell readers that throw a ConfigError naming the hint, so one bad
 * row stops the whole load. The records hold label keys built from the number, not the words
 * themselves; descriptionFor does the last substitutions on a description before it is shown.
 */
#include "HintPositions.h"

#include "Markup.h"
#include "TextResources.h"
#include "TextTable.h"
#include "WireNumbers.h"

#include <fmt/format.h>

namespace {

constexpr const char* tableName = "config/tutorial.hints";
constexpr std::size_t columns = 9;
constexpr int lastHintType = static_cast<int>(HintType::DownRight);
constexpr int lastBanner = static_cast<int>(HintBannerType::NoColor);

double number(const rules::Row& row, std::size_t column)
{
    const auto value = rules::parseNumberText(row[column]);
    if (!value)
        throw ConfigError(fmt::format("{}: hint {}: \"{}\" is not a number", tableName, row[0], row[column]));
    return *value;
}

int whole(const rules::Row& row, std::size_t column, int low, int high)
{
    const double value = number(row, column);
    const int n = static_cast<int>(value);
    // The cast drops a fraction, so 2.5 becomes 2, no longer equals the value and is refused. Both
    // bounds are themselves allowed.
    if (n != value || n < low || n > high)
        throw ConfigError(
            fmt::format("{}: hint {}: {} is out of {}..{}", tableName, row[0], row[column], low, high));
    return n;
}

Qt::Alignment alignmentOf(const rules::Row& row, std::size_t column)
{
    const std::string& name = row[column];
    if (name == "left") return Qt::AlignLeft | Qt::AlignTop;
    if (name == "center") return Qt::AlignHCenter | Qt::AlignTop;
    if (name == "middle") return Qt::AlignHCenter | Qt::AlignVCenter;
    throw ConfigError(fmt::format("{}: hint {}: no alignment \"{}\"", tableName, row[0], name));
}

QString labelKey(int number, const char* part)
{
    return QString::fromStdString(fmt::format("tutorial.hint.{}.{}", number, part));
}

} // namespace

HintPositions HintPositions::fromTable(const std::string& text)
{
    HintPositions table;
    for (const rules::Row& row : rules::splitTable(text, ';')) {
        if (row.empty()) continue;
        // Checked before the cells are read by index, the last of them row[8].
        if (row.size() != columns)
            throw ConfigError(
                fmt::format("{}: hint {} has {} cells, not {}", tableName, row[0], row.size(), columns));
        HintInfo hint;
        hint.number = whole(row, 0, -1000, 1000);
        hint.position = {number(row, 1), number(row, 2)};
        hint.size = {number(row, 3), number(row, 4)};
        hint.hintType = static_cast<HintType>(whole(row, 5, 0, lastHintType));
        hint.hintBannerType = static_cast<HintBannerType>(whole(row, 6, 0, lastBanner));
        hint.textAlignment = alignmentOf(row, 7);
        // The last cell says whether the hint has a title of its own.
        hint.title = row[8] == "titled" ? labelKey(hint.number, "title") : QString();
        // Set for every row, while any last cell other than "titled" just leaves the title empty,
        // without an error.
        hint.description = labelKey(hint.number, "text");
        table.hints_.push_back(hint);
    }
    return table;
}

const HintPositions& HintPositions::game()
{
    // Built on the first call and kept until the program ends. If reading throws, nothing is kept
    // and the next call tries again.
    static const HintPositions hints = fromTable(TextResources::read(tableName));
    return hints;
}

std::optional<HintInfo> HintPositions::GetHintPosition(int number) const
{
    // fromTable accepts a repeated number, so a later row with the same one stays in hints() but
    // is never returned here.
    for (const HintInfo& hint : hints_)
        if (hint.number == number) return hint;
    return std::nullopt;
}

QString HintPositions::descriptionFor(const QString& description, const QString& playerName)
{
    QString text = description;
    // Line breaks come before the name, so a backslash-n typed in a player's name is not turned
    // into a break.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("USERNAME"), engine::Markup::escape(playerName));
    return text;
}
