/*
 * Cuts text into rows and rows into cells in one forward pass each. The cells are copied into
 * strings, so a table outlives the text it was read from.
 */
#include "TextTable.h"

namespace rules {

Row splitRow(std::string_view line, char separator)
{
    Row cells;
    std::size_t start = 0;
    // Start may equal size() once, where the empty tail is dropped; the last cell then sets it to
    // size() + 1.
    while (start <= line.size()) {
        std::size_t end = line.find(separator, start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) cells.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return cells;
}

std::vector<Row> splitTable(std::string_view text, char separator)
{
    std::vector<Row> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        rows.push_back(splitRow(text.substr(start, end - start), separator));
        // CRLF is one ending, not two.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return rows;
}

} // namespace rules
