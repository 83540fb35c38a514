/*
 * Turns the argument list into a CommandLine, or throws a UsageError that says what could not be
 * followed. parse() walks the arguments once, storing flags and values as it meets them and
 * setting the other words aside. The first of those words picks the mode after the walk, so
 * options may stand before or after it. Numeric values go through helpers that must use up the
 * whole text: a number with a tail is refused, not cut short. An option that is not given keeps
 * the struct's default.
 */
#include "CommandLine.h"

#include "Saves.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// Serves both --tutorial and --until. std::stoi throws on text without a number or beyond int, and
// stops quietly at a tail: "12x" gives 12 with `used` 2 of 3. Both cases end at the one throw
// below. A sign passes, and no range is checked here.
int parseTutorialStage(const std::string& text)
{
    try {
        std::size_t used = 0;
        const int stage = std::stoi(text, &used);
        if (used == text.size()) return stage;
    } catch (const std::exception&) {
    }
    throw UsageError(fmt::format("--tutorial takes a step number, not \"{}\"", text));
}

// A span of time above 0 for the option `name`, in its own unit.
double parseSpan(const std::string& text, const char* name, const char* unit)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `!(value > 0)` instead of `value <= 0` also refuses "nan", for which every comparison is
    // false; "inf" passes that test and is caught by isfinite.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0) || !std::isfinite(value))
        throw UsageError(fmt::format("--{} takes a number of {} above 0, not \"{}\"", name, unit, text));
    return value;
}

int parseDays(const std::string& text)
{
    // Reading into an int refuses fractions: "1.5" stops at the point, so `end` falls short of the
    // text's end.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        throw UsageError(fmt::format("--days takes a whole number of days above 0, not \"{}\"", text));
    return value;
}

std::uint64_t parseSeed(const std::string& text)
{
    // from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of wrapping
    // to a huge seed, and a number beyond 64 bits is an error too. 0 is a valid seed.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(fmt::format("--seed takes a whole number, not \"{}\"", text));
    return value;
}

// "AxB", "A,B" or "A/B": two whole numbers on either side of the separator, and nothing else.
std::optional<std::pair<int, int>> twoNumbers(const std::string& text, char separator)
{
    // The split is at the first separator. A second one ends up in the right half and stops its
    // number early: "450x800x2" reads 800 with "x2" left over, so nothing is returned. Negative
    // numbers do get through; the callers check the ranges.
    const auto at = text.find(separator);
    if (at == std::string::npos) return std::nullopt;
    int a = 0;
    int b = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // An empty half is an error to from_chars, so "x800" and "450x" are refused as well.
    const auto left = std::from_chars(first, first + at, a);
    const auto right = std::from_chars(first + at + 1, last, b);
    if (left.ec != std::errc() || left.ptr != first + at || right.ec != std::errc() || right.ptr != last)
        return std::nullopt;
    return std::pair{a, b};
}

QSize parseSize(const std::string& text)
{
    const auto numbers = twoNumbers(text, 'x');
    const auto [width, height] = numbers.value_or(std::pair{0, 0});
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    if (!numbers || width < smallest || height < smallest || width > largest || height > largest)
        throw UsageError(fmt::format("--size takes WIDTHxHEIGHT in pixels, {} to {}, not \"{}\"", smallest,
                                     largest, text));
    return {width, height};
}

// "TOP,BOTTOM": a notched phone's insets in window pixels, each from 0 to a third of a tall window.
QMarginsF parseSafeArea(const std::string& text)
{
    const auto numbers = twoNumbers(text, ',');
    // The zeros only give the binding something to hold when the text did not parse. They lie
    // within the range allowed here, so without the `!numbers` test a malformed text would pass as
    // no insets.
    const auto [top, bottom] = numbers.value_or(std::pair{0, 0});
    constexpr int largest = 600;
    if (!numbers || top < 0 || bottom < 0 || top > largest || bottom > largest)
        throw UsageError(
            fmt::format("--safe-area takes TOP,BOTTOM in pixels, 0 to {}, not \"{}\"", largest, text));
    // QMarginsF takes left, top, right, bottom; the sides stay 0.
    return {0, static_cast<double>(top), 0, static_cast<double>(bottom)};
}

// "K/N": the K-th of N shares, K from 1 to N.
std::pair<int, int> parsePart(const std::string& text)
{
    const auto numbers = twoNumbers(text, '/');
    const auto [part, parts] = numbers.value_or(std::pair{0, 0});
    // "3/4" passes, "0/4" and "5/4" do not. The gallery takes its picture count modulo `parts` and
    // compares it with `part` - 1, so `parts` of 0 would divide by zero and a `part` out of range
    // would draw nothing.
    if (!numbers || parts < 1 || part < 1 || part > parts)
        throw UsageError(fmt::format("--part takes K/N with K from 1 to N, not \"{}\"", text));
    return {part, parts};
}

} // namespace

// Both the check of --lang and the gallery's default list, drawn in this order. A new language
// also has to go into the usage text and the --lang message, which spell the codes out.
const std::vector<std::string>& CommandLine::languages()
{
    static const std::vector<std::string> all{"en", "de", "ru"};
    return all;
}

std::string CommandLine::usage()
{
    return "usage: playtest [--save NAME] [--tutorial STEP] [--follow-tutorial] [--ask-terms] [--seed N]\n"
           "                [--size WxH] [--safe-area TOP,BOTTOM] [--lang en|de|ru] [--data DIR] SCRIPT|-\n"
           "       playtest [options] [--part K/N] gallery DIR [NAME...]\n"
           "       playtest [options] [--until STEP] [--hours N | --days N] [--stress kill|idle|wild] bot\n"
           "       playtest [options] bench\n"
           "       playtest [options] [--minutes N] monkey\n"
           "\n"
           "Plays the real game on a simulated clock, one script command to a line.\n"
           "Saves: " +
           Saves::listed() + "; new is the default.\n";
}

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Help wins over whatever follows it and skips the checks after the loop, so it needs no
        // script.
        if (arg == "-h" || arg == "--help") {
            options.mode = Mode::Help;
            return options;
        }
        if (arg == "--follow-tutorial") {
            options.followTutorial = true;
            continue;
        }
        if (arg == "--ask-terms") {
            options.askTerms = true;
            continue;
        }
        // Words shorter than three characters count as positional, which lets "-" through as the
        // script from standard input.
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            positional.push_back(arg);
            continue;
        }
        // The next argument is taken as the value whatever it looks like: "--save --seed" names a
        // save "--seed".
        if (i + 1 >= arguments.size()) throw UsageError(arg + " needs a value");
        const std::string& value = arguments[++i];
        if (arg == "--save")
            options.save = value;
        else if (arg == "--tutorial")
            options.tutorialStage = parseTutorialStage(value);
        else if (arg == "--until")
            options.untilTutorialStage = parseTutorialStage(value);
        else if (arg == "--seed")
            options.seed = parseSeed(value);
        else if (arg == "--size")
            options.windowSize = parseSize(value);
        else if (arg == "--safe-area")
            options.safeArea = parseSafeArea(value);
        else if (arg == "--lang") {
            if (std::find(languages().begin(), languages().end(), value) == languages().end())
                throw UsageError(fmt::format("--lang takes en, de or ru, not \"{}\"", value));
            options.language = value;
        } else if (arg == "--data")
            options.dataFolder = value;
        else if (arg == "--minutes")
            options.minutes = parseSpan(value, "minutes", "minutes");
        else if (arg == "--hours")
            options.hours = parseSpan(value, "hours", "hours");
        else if (arg == "--days")
            options.days = parseDays(value);
        else if (arg == "--part")
            std::tie(options.part, options.parts) = parsePart(value);
        else if (arg == "--stress") {
            if (value != "kill" && value != "idle" && value != "wild")
                throw UsageError(fmt::format("--stress takes kill, idle or wild, not \"{}\"", value));
            options.stress = value;
        } else
            throw UsageError("no option " + arg);
    }
    // Both start at 0 and their parsers let through only values above 0, so above 0 means the
    // option was given.
    if (options.hours > 0 && options.days > 0) throw UsageError("--hours and --days cannot go together");
    if (positional.empty()) throw UsageError("no script given");
    // Any word other than the four mode names leaves the mode at Script and is taken as the
    // script's file. A script file called bot has to be given as ./bot.
    const std::string& first = positional.front();
    const bool needsFolder = first == "gallery";
    if (first == "gallery")
        options.mode = Mode::Gallery;
    else if (first == "bot")
        options.mode = Mode::Bot;
    else if (first == "monkey")
        options.mode = Mode::Monkey;
    else if (first == "bench")
        options.mode = Mode::Bench;
    if (options.mode == Mode::Script) {
        if (positional.size() != 1) throw UsageError("one script at a time");
        options.target = first;
    } else if (needsFolder) {
        if (positional.size() < 2) throw UsageError("gallery takes the folder to write its pictures to");
        options.target = positional[1];
        // The size check above keeps begin() + 2 within the vector; with no names `only` stays
        // empty, which draws every entry.
        options.only.assign(positional.begin() + 2, positional.end());
    } else if (positional.size() != 1) {
        throw UsageError(first + " takes no further arguments");
    }
    return options;
}
