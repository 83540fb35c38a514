/*
 * Checks whole seconds written as text in the duration styles, first over one table of inputs
 * shared by four styles, then with the unit letters replaced. The letters outlast the call that
 * sets them, so the second test puts the defaults back before it ends.
 */
#include "Durations.h"

#include <gtest/gtest.h>

namespace Util = rules::Util;

namespace {

struct WorkedDuration
{
    int seconds;
    const char* wholeNumbers; // valToTimeWholeNumbers
    const char* twoUnits;     // valToTime
    const char* clock;        // valToTime2
    const char* full;         // valToFullTime
};

} // namespace

TEST(Durations, WorkedValues)
{
    // The two-unit and full forms move to a larger unit only past its length: 3600 is still 60m
    // 00s, 3601 is 01h. The whole-number form moves at exactly 3600. The clock form keeps counting
    // minutes, so 86399 is 1439:59. A negative value floors its minutes: -5 is -1 minute plus 55
    // seconds.
    const WorkedDuration cases[] = {
        {0, "0m", "00m 00s", "00:00", "00m 00s"},
        {45, "0m 45s", "00m 45s", "00:45", "00m 45s"},
        {60, "1m", "01m 00s", "01:00", "01m 00s"},
        {3600, "1h", "60m 00s", "60:00", "60m 00s"},
        {3601, "1h", "01h 00m", "60:01", "01h 00m 01s"},
        {3700, "1h 01m", "01h 01m", "61:40", "01h 01m 40s"},
        {86399, "23h 59m", "23h 59m", "1439:59", "23h 59m 59s"},
        {86400, "1d", "24h 00m", "1440:00", "24h 00m 00s"},
        {86401, "1d", "01d 00h", "1440:01", "01d 00h 00m"},
        {-5, "-1m 55s", "-01m 55s", "-01:55", "-01m 55s"},
        // Ten units or more take two digits; the one-unit forms stay unpadded below ten.
        {12 * 86400 + 3 * 3600, "12d 03h", "12d 03h", "17460:00", "12d 03h 00m"},
        {9 * 60 + 5, "9m 05s", "09m 05s", "09:05", "09m 05s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Util::valToTimeWholeNumbers(c.seconds), c.wholeNumbers) << c.seconds;
        EXPECT_EQ(Util::valToTime(c.seconds), c.twoUnits) << c.seconds;
        EXPECT_EQ(Util::valToTime2(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(Util::valToFullTime(c.seconds), c.full) << c.seconds;
    }
}

TEST(Durations, LanguageUnits)
{
    Util::setDurationUnits({"д", "ч", "м", "с"});
    EXPECT_EQ(Util::valToTimeWholeNumbers(86399), "23ч 59м");
    EXPECT_EQ(Util::valToTimeWholeNumbers(12 * 86400 + 3 * 3600), "12д 03ч");
    EXPECT_EQ(Util::valToTime(45), "00м 45с");
    EXPECT_EQ(Util::valToFullTime(3700), "01ч 01м 40с");
    EXPECT_EQ(Util::wholeSeconds(19), "19с");
    // An empty list restores the default letters; without this call, tests run later in the same
    // process would still get the Russian ones.
    Util::setDurationUnits({});
    EXPECT_EQ(Util::wholeSeconds(19), "19s");
    EXPECT_EQ(Util::valToTimeWholeNumbers(86399), "23h 59m");
}
