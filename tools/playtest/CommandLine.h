#pragma once
// Playtest's command line:
//
//     playtest [--save NAME] [--tutorial STEP] [--follow-tutorial] [--seed N] [--size WxH]
//              [--lang en|de|ru] [--data DIR] SCRIPT|-
//     playtest [options] [--part K/N] gallery DIR [NAME...]
//     playtest [options] [--hours N | --days N] bot
//     playtest [options] bench
//     playtest [options] [--minutes N] monkey

#include <QtCore/QMarginsF>
#include <QtCore/QSize>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line that playtest cannot follow; the message says why.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine
{
    enum class Mode
    {
        Script,
        Gallery,
        Bot,
        Monkey,
        Bench,
        Help
    };

    Mode mode = Mode::Script;
    // The script's file, "-" for standard input, or the gallery's folder.
    std::string target;
    // The gallery's entries to draw, by the start of their names; all of them when empty.
    std::vector<std::string> only;
    // The gallery draws only every `parts`-th of its pictures, starting at `part` (1-based), so that
    // several runs share the work.
    int part = 1;
    int parts = 1;
    std::string save = "new";
    // A tutorial step to start at instead of the save's own; the account is made first.
    std::optional<int> tutorialStage;
    // A new account plays the tutorial from its first step, as in the game; otherwise it begins
    // with the tutorial finished, so that a script plays the rest of the game.
    bool followTutorial = false;
    // The consent is asked at the first start instead of counting as given.
    bool askTerms = false;
    // The bot stops with success once the tutorial reaches this step; none: once it is finished.
    std::optional<int> untilTutorialStage;
    // How the bot tries the tutorial's patience: "" none, "kill" (killed and started again once at
    // each step it meets), "idle" (a long rest at the steps that wait for a button), "wild" (a burst
    // of taps anywhere after each thing it does).
    std::string stress;
    std::uint64_t seed = 1;
    // Empty: the mode's own size.
    QSize windowSize;
    // Insets of a notched phone's bars at the top and the bottom, in window pixels.
    QMarginsF safeArea;
    // Empty: the game's own choice, and every language for the gallery.
    std::string language;
    // Empty: a fresh temporary folder, removed at the end.
    std::filesystem::path dataFolder;
    // How many minutes of play the monkey has.
    double minutes = 30;
    // The bot plays this long as a player would, and reports its pace: hours at a stretch, or
    // days of an hour's play each. Neither: it follows the tutorial and stops at its end.
    double hours = 0;
    int days = 0;

    // A phone's window for scripts; the gallery draws a design pixel to a pixel.
    static constexpr QSize scriptWindow{450, 800};
    static constexpr QSize galleryWindow{750, 1334};
    QSize windowOr(QSize fallback) const { return windowSize.isEmpty() ? fallback : windowSize; }

    static CommandLine parse(const std::vector<std::string>& arguments);
    static std::string usage();
    static const std::vector<std::string>& languages();
};
