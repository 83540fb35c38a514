/*
 * Checks how delimited text splits into rows of cells: empty cells vanish, so a cell's index need
 * not be its column, while a blank line still leaves an empty row.
 */
#include "TextTable.h"

#include <gtest/gtest.h>

using rules::Row;

TEST(TextTable, DropsEmptyCellsAndKeepsSpaces)
{
    EXPECT_EQ(rules::splitRow("a;;b;", ';'), (Row{"a", "b"}));
    EXPECT_EQ(rules::splitRow(";; ;", ';'), (Row{" "}));
    EXPECT_TRUE(rules::splitRow("", ';').empty());
}

TEST(TextTable, SplitsLinesOnEveryEnding)
{
    auto rows = rules::splitTable("a;1\r\nb;2\rc;3\n\nd;4", ';');
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Row{"a", "1"}));
    EXPECT_EQ(rows[1], (Row{"b", "2"}));
    EXPECT_EQ(rows[2], (Row{"c", "3"}));
    EXPECT_TRUE(rows[3].empty());
    EXPECT_EQ(rows[4], (Row{"d", "4"}));
}
