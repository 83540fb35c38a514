#pragma once
// The text format shared by every tuning table: one row to a line, cells split on one character,
// empty cells dropped. No quoting, escaping or trimming: spaces belong to their cells.

#include <string>
#include <string_view>
#include <vector>

namespace rules {

using Row = std::vector<std::string>;

// Splits one line on `separator`, dropping empty cells: "a;;b;" gives {"a", "b"}.
Row splitRow(std::string_view line, char separator);

// Every row of a text in file order, empty rows included. Lines end at LF, CR or CRLF;
// a last line without an ending counts.
std::vector<Row> splitTable(std::string_view text, char separator);

} // namespace rules
