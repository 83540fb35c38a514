#include "CommandLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace {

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

double parseMinutes(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0))
        throw UsageError(fmt::format("--minutes takes a number of minutes above 0, not \"{}\"", text));
    return value;
}

std::uint64_t parseSeed(const std::string& text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(fmt::format("--seed takes a whole number, not \"{}\"", text));
    return value;
}

QSize parseSize(const std::string& text)
{
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    bool good = x != std::string::npos;
    if (good) {
        const auto w = std::from_chars(first, first + x, width);
        const auto h = std::from_chars(first + x + 1, last, height);
        good = w.ec == std::errc() && w.ptr == first + x && h.ec == std::errc() && h.ptr == last;
    }
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    if (!good || width < smallest || height < smallest || width > largest || height > largest)
        throw UsageError(fmt::format("--size takes WIDTHxHEIGHT in pixels, {} to {}, not \"{}\"", smallest,
                                     largest, text));
    return {width, height};
}

} // namespace

const std::vector<std::string>& CommandLine::languages()
{
    static const std::vector<std::string> all{"en", "de", "ru"};
    return all;
}

const char* CommandLine::usage()
{
    return "usage: playtest [--save NAME] [--tutorial STEP] [--follow-tutorial] [--ask-terms] [--seed N]\n"
           "                [--size WxH] [--lang en|de|ru] [--data DIR] SCRIPT|-\n"
           "       playtest [options] gallery DIR [NAME...]\n"
           "       playtest [options] [--until STEP] [--stress kill|idle|wild] bot|bench\n"
           "       playtest [options] [--minutes N] monkey\n"
           "\n"
           "Plays the real game on a simulated clock, one script command to a line.\n"
           "Saves: new (the default), early, mid, late, boss.\n";
}

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine options;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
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
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            positional.push_back(arg);
            continue;
        }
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
        else if (arg == "--lang") {
            if (std::find(languages().begin(), languages().end(), value) == languages().end())
                throw UsageError(fmt::format("--lang takes en, de or ru, not \"{}\"", value));
            options.language = value;
        } else if (arg == "--data")
            options.dataFolder = value;
        else if (arg == "--minutes")
            options.minutes = parseMinutes(value);
        else if (arg == "--stress") {
            if (value != "kill" && value != "idle" && value != "wild")
                throw UsageError(fmt::format("--stress takes kill, idle or wild, not \"{}\"", value));
            options.stress = value;
        } else
            throw UsageError("no option " + arg);
    }
    if (positional.empty()) throw UsageError("no script given");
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
        options.only.assign(positional.begin() + 2, positional.end());
    } else if (positional.size() != 1) {
        throw UsageError(first + " takes no further arguments");
    }
    return options;
}
