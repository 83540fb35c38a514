// A typed name is kept as typed, markup included, without control characters and within its length.

#include "EnterNamePopup.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerName, IsPlainTextOfBoundedLength)
{
    EXPECT_EQ(EnterNamePopup::plainName(QStringLiteral("<b>Al")), QStringLiteral("<b>Al"));
    EXPECT_EQ(EnterNamePopup::plainName(QStringLiteral("A\nl\u0007\u200Bx")), QStringLiteral("Alx"));
    EXPECT_EQ(EnterNamePopup::plainName(QString(40, QChar('w'))).size(), EnterNamePopup::maxNameLength);
    EXPECT_EQ(EnterNamePopup::plainName(QString()), QString()) << "a rename may clear the name";
}

} // namespace
