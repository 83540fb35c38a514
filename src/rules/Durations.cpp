/*
 * Splits a count of seconds into days, hours, minutes and seconds and sets them into text through
 * formatText. The longer forms pick their largest unit by comparing with a day or an hour, take it
 * with wholeUnits and split the rest the same way; what is smaller than the last unit shown is
 * dropped. The unit letters are state shared by the whole file, so setDurationUnits has to run
 * before the texts it is meant to change.
 */
#include "Durations.h"

#include "NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace rules::Util {

namespace {

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;
// A first unit of ten or more takes two digits; below it one.
constexpr int twoDigitUnit = 10;

// durationUnits returns a reference to this object, so a caller that keeps it sees later changes
// of language.
DurationUnits shownUnits;

// The quotients are taken in single precision, as the timers have always shown them.
int wholeUnits(int seconds, int unit)
{
    // Floor rounds negatives down where integer division would cut towards zero: -5 s gives -1
    // minute, and the rest, -5 + 60, is 55 s.
    return static_cast<int>(std::floor(static_cast<float>(seconds) / static_cast<float>(unit)));
}

FormatArg arg(int value)
{
    return static_cast<std::int64_t>(value);
}

// `big` units and the `small` units of the rest; `smallPerBig` small units make one big unit.
std::string oneOrTwoUnits(int seconds, int bigUnit, int smallUnit, int smallPerBig,
                          const std::string& bigName, const std::string& smallName)
{
    // 3660 s in hours gives big 1 and a rest of 60 s, so small 1: "1h 01m". 45 s in minutes gives
    // big 0: "0m 45s".
    int big = wholeUnits(seconds, bigUnit);
    int small = wholeUnits(seconds - big * bigUnit, smallUnit);
    // A small count that fills a big unit is carried over, so that no text reads "1h 60m".
    if (small == smallPerBig) {
        ++big;
        small = 0;
    }
    std::string first = big >= twoDigitUnit ? "{0:D2}" : "{0:D1}";
    if (small == 0) return formatText(first + bigName, {arg(big)});
    return formatText(first + bigName + " {1:D2}" + smallName, {arg(big), arg(small)});
}

std::string minutesAndSeconds(int seconds)
{
    int minutes = wholeUnits(seconds, secondsPerMinute);
    return formatText("{0:D2}" + shownUnits.minute + " {1:D2}" + shownUnits.second,
                      {arg(minutes), arg(seconds - minutes * secondsPerMinute)});
}

} // namespace

void setDurationUnits(DurationUnits units)
{
    shownUnits = std::move(units);
}

const DurationUnits& durationUnits()
{
    return shownUnits;
}

std::string wholeSeconds(int seconds)
{
    return std::to_string(seconds) + shownUnits.second;
}

std::string valToTimeWholeNumbers(int seconds)
{
    const DurationUnits& u = shownUnits;
    // With >= exactly one day already takes the day form, "1d"; valToTime and valToFullTime
    // compare with > instead.
    if (seconds >= secondsPerDay)
        return oneOrTwoUnits(seconds, secondsPerDay, secondsPerHour, 24, u.day, u.hour);
    if (seconds >= secondsPerHour)
        return oneOrTwoUnits(seconds, secondsPerHour, secondsPerMinute, 60, u.hour, u.minute);
    return oneOrTwoUnits(seconds, secondsPerMinute, 1, 60, u.minute, u.second);
}

std::string valToTime(int seconds)
{
    // A count of exactly one day or one hour stays in the smaller form: 86400 gives "24h 00m" and
    // 86401 "01d 00h", while 3600 gives "60m 00s".
    if (seconds > secondsPerDay) {
        int days = wholeUnits(seconds, secondsPerDay);
        int hours = wholeUnits(seconds - days * secondsPerDay, secondsPerHour);
        return formatText("{0:D2}" + shownUnits.day + " {1:D2}" + shownUnits.hour, {arg(days), arg(hours)});
    }
    if (seconds > secondsPerHour) {
        int hours = wholeUnits(seconds, secondsPerHour);
        int minutes = wholeUnits(seconds - hours * secondsPerHour, secondsPerMinute);
        return formatText("{0:D2}" + shownUnits.hour + " {1:D2}" + shownUnits.minute,
                          {arg(hours), arg(minutes)});
    }
    return minutesAndSeconds(seconds);
}

std::string valToTime2(int seconds)
{
    int minutes = wholeUnits(seconds, secondsPerMinute);
    return formatText("{0:D2}:{1:D2}", {arg(minutes), arg(seconds - minutes * secondsPerMinute)});
}

std::string valToFullTime(int seconds)
{
    // 90061 s leaves a rest of 3661, which is 1 hour and 1 minute: "01d 01h 01m", with the last
    // second dropped.
    if (seconds > secondsPerDay) {
        int days = wholeUnits(seconds, secondsPerDay);
        int rest = seconds - days * secondsPerDay;
        int hours = wholeUnits(rest, secondsPerHour);
        int minutes = wholeUnits(rest - hours * secondsPerHour, secondsPerMinute);
        return formatText("{0:D2}" + shownUnits.day + " {1:D2}" + shownUnits.hour + " {2:D2}" +
                              shownUnits.minute,
                          {arg(days), arg(hours), arg(minutes)});
    }
    if (seconds > secondsPerHour) {
        int hours = wholeUnits(seconds, secondsPerHour);
        int rest = seconds - hours * secondsPerHour;
        int minutes = wholeUnits(rest, secondsPerMinute);
        return formatText("{0:D2}" + shownUnits.hour + " {1:D2}" + shownUnits.minute + " {2:D2}" +
                              shownUnits.second,
                          {arg(hours), arg(minutes), arg(rest - minutes * secondsPerMinute)});
    }
    return minutesAndSeconds(seconds);
}

} // namespace rules::Util
