#pragma once
// The gallery: a picture of every screen and popup in every language, and contact sheets of the
// cast, for looking the whole game over at a glance. Each feature adds its own entries in its
// group's file (GalleryEntries.h lists them): a name and a function that sets the screen up from the
// real templates.
// Each entry gets a freshly started game; its pictures are NAME-LANG.png, or NAME.png for art
// without words.

#include <QtCore/QMarginsF>
#include <QtCore/QSize>
#include <filesystem>

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class GalleryStage;
class LogWatch;
class SimulatedTime;
struct CommandLine;

class Gallery
{
public:
    using SetUp = std::function<void(GalleryStage&)>;

    struct Entry
    {
        std::string name;
        SetUp setUp;
        bool perLanguage = true;
        // The save the screen starts from; empty for the one the command line names.
        std::string save;
        // Empty: the command line's window or the gallery's own.
        QSize window;
        // A new account that plays the tutorial from its first step.
        bool followTutorial = false;
        // The tutorial step the save starts at; none for the command line's.
        std::optional<int> tutorialStage;
        // Empty: the command line's insets.
        QMarginsF safeArea;
    };

    // A screen with words on it: one picture for each language.
    void add(std::string name, SetUp setUp);
    // The same, from a save of its own (a screen that needs chests or heroes).
    void add(std::string name, std::string save, SetUp setUp);
    // The same in a window of its own shape, whatever the command line's (a short screen).
    void add(std::string name, std::string save, QSize window, SetUp setUp);
    // A step of the tutorial, on a new account that plays it, in a window of its own shape: in each
    // language, or in the game's own alone.
    void addTutorial(std::string name, QSize window, bool perLanguage, SetUp setUp);
    // A lesson's step, from a save that starts at a tutorial step.
    void addLesson(std::string name, std::string save, int tutorialStage, QSize window, bool perLanguage,
                   SetUp setUp);
    // A screen on a phone whose bars and notches take these insets, in window pixels.
    void addNotched(std::string name, QSize window, QMarginsF safeArea, SetUp setUp);
    // Art without words: one picture, at the design's size whatever the window.
    void addArt(std::string name, SetUp setUp);
    const std::vector<Entry>& entries() const { return entries_; }

    // Writes every picture into the folder; returns false when any entry failed, after saying
    // which and why on `errors`.
    bool shoot(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
               std::ostream& errors) const;

private:
    void shootOne(const Entry& entry, const std::string& language, const CommandLine& options,
                  SimulatedTime& time, LogWatch& log, std::ostream& out,
                  const std::filesystem::path& file) const;

    std::vector<Entry> entries_;
};

// Every entry of the game, in the order the pictures are taken.
void addGalleryEntries(Gallery& gallery);
