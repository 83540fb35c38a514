#include "Markup.h"

#include <gtest/gtest.h>

// A title that holds a figure takes the body face; what decides is what the player reads, so a
// colour tag's digits do not count and an escaped text's do.
TEST(MarkupTest, HoldsFigureReadsThePlainText)
{
    struct Case
    {
        const char* text;
        bool figure;
    };
    const Case cases[] = {
        {"", false},
        {"DODGE!", false},
        {"3.71K", true},
        {"STAGE 27", true},
        {"<color=#FFD84AFF>GOLD</color>", false},
        {"<color=#FFD84AFF>Reach stage <b>50</b></color>", true},
        {"<size=40>BOSS</size>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Markup::holdsFigure(QString::fromUtf8(c.text)), c.figure) << c.text;
    EXPECT_TRUE(engine::Markup::holdsFigure(engine::Markup::escape("<9 lives>")));
}
