#include "LookCheck.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

TEST(LookCheck, FindsNumbersTheGameCouldNotWrite)
{
    const struct
    {
        const char* text;
        bool broken;
    } cases[] = {
        {"???", true},          {"Gold ??? ", true},   {"nan", true},      {"x inf", true},
        {"-Infinity %", true},  {"NaN gold", true},    {"2.14bb", false},  {"x1.25", false},
        {"Information", false}, {"Infanterie", false}, {"Ресурсы", false}, {"Why?", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looksLikeBrokenNumber(QString::fromUtf8(c.text)), c.broken) << c.text;
}
