#pragma once
// The texts of countdowns and durations, from whole seconds: "1h 01m", "05m 30s", "12:07".
// Negative counts fall into the minutes form with a negative minute count ("-01m 55s" for -5 s),
// as timers that overrun have always shown. The unit letters are the game language's ("1ч 01м" in
// Russian), "d", "h", "m" and "s" until it says otherwise.

#include <string>

namespace rules::Util {

struct DurationUnits
{
    std::string day = "d";
    std::string hour = "h";
    std::string minute = "m";
    std::string second = "s";
};

void setDurationUnits(DurationUnits units);
const DurationUnits& durationUnits();
// A whole number of seconds with the language's letter for them, as the countdowns of a fight show.
std::string wholeSeconds(int seconds);

// One or two units, the first unpadded; a zero second unit is dropped, not rounded: "1h", "1h 01m".
std::string valToTimeWholeNumbers(int seconds);
// Always two units, both two digits: "00m 45s", "01h 00m", "01d 00h".
std::string valToTime(int seconds);
// Minutes and seconds only: "61:40".
std::string valToTime2(int seconds);
// Three units above an hour, two below: "01h 01m 40s".
std::string valToFullTime(int seconds);

} // namespace rules::Util
