#include "Gallery.h"

#include "CommandLine.h"
#include "GalleryStage.h"
#include "Globals.h"
#include "LogWatch.h"
#include "LookCheck.h"
#include "MissionManager.h"
#include "PlayFailure.h"
#include "Saves.h"
#include "Screen.h"
#include "ScreenHost.h"
#include "ScriptRunner.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <QtGui/QImage>

#include <algorithm>
#include <ostream>

namespace {

// Time for pictures to load and panels to come in before the picture is taken.
constexpr double settleSeconds = 0.5;

} // namespace

void Gallery::add(std::string name, SetUp setUp)
{
    entries_.push_back({std::move(name), std::move(setUp), true, {}, {}, false, {}, {}});
}

void Gallery::add(std::string name, std::string save, SetUp setUp)
{
    entries_.push_back({std::move(name), std::move(setUp), true, std::move(save), {}, false, {}, {}});
}

void Gallery::add(std::string name, std::string save, QSize window, SetUp setUp)
{
    entries_.push_back({std::move(name), std::move(setUp), true, std::move(save), window, false, {}, {}});
}

void Gallery::addTutorial(std::string name, QSize window, bool perLanguage, SetUp setUp)
{
    entries_.push_back({std::move(name), std::move(setUp), perLanguage, {}, window, true, {}, {}});
}

void Gallery::addLesson(std::string name, std::string save, int tutorialStage, QSize window, bool perLanguage,
                        SetUp setUp)
{
    entries_.push_back(
        {std::move(name), std::move(setUp), perLanguage, std::move(save), window, false, tutorialStage, {}});
}

void Gallery::addNotched(std::string name, QSize window, QMarginsF safeArea, SetUp setUp)
{
    entries_.push_back({std::move(name), std::move(setUp), true, {}, window, false, {}, safeArea});
}

void Gallery::addArt(std::string name, SetUp setUp)
{
    // A sheet lays its rows out for the design's screen: a shorter window would cut its foot off.
    entries_.push_back(
        {std::move(name), std::move(setUp), false, {}, CommandLine::galleryWindow, false, {}, {}});
}

void Gallery::shootOne(const Entry& entry, const std::string& language, const CommandLine& options,
                       SimulatedTime& time, LogWatch& log, std::ostream& out,
                       const std::filesystem::path& file) const
{
    const QSize window = entry.window.isEmpty() ? options.windowOr(CommandLine::galleryWindow) : entry.window;
    const QMarginsF safeArea = entry.safeArea.isNull() ? options.safeArea : entry.safeArea;
    // Each picture plays a game of its own: in a folder shared by all, a save that asks to write
    // nothing (a new player) would go on from the picture before.
    std::filesystem::path folder;
    if (!options.dataFolder.empty()) {
        folder = options.dataFolder / file.stem();
        std::filesystem::remove_all(folder);
    }
    // Every picture starts at the same moment: the time played by the pictures before would move
    // its countdowns and the phase of what bobs and slides.
    time.restart();
    // Nor does it find what the game keeps for the whole of its process from the picture before:
    // the missions read from that picture's folder (whose first reading rolls the game's chance)
    // and the player's records that the statistics show.
    MissionManager::forget();
    Globals::forgetUserProperties();
    Session session(time, log, {folder, window, options.seed, language, false, safeArea});
    Saves::prepare(entry.save.empty() ? options.save : entry.save, session,
                   entry.tutorialStage ? entry.tutorialStage : options.tutorialStage);
    // Put back after the picture, however it ends.
    struct NewPlayerStage
    {
        int kept = TutorialManager::newPlayerStage;
        ~NewPlayerStage() { TutorialManager::newPlayerStage = kept; }
    } restore;
    if (entry.followTutorial) TutorialManager::newPlayerStage = tutorial::openingBattle;
    session.launch();
    ScriptRunner runner(session, out);
    {
        GalleryStage stage(session, runner);
        entry.setUp(stage);
        session.play(settleSeconds);
        if (!session.draw().save(QString::fromStdString(file.string()), "PNG"))
            throw PlayFailure(file.string() + " cannot be written");
        for (const std::string& fault :
             lookFaults(Screen(session.window(), session.host()), window, safeArea))
            out << "look: " << file.stem().string() << ": " << fault << "\n";
    }
    session.checkLog();
}

bool Gallery::shoot(const CommandLine& options, SimulatedTime& time, LogWatch& log, std::ostream& out,
                    std::ostream& errors) const
{
    const std::filesystem::path folder = options.target;
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        errors << "gallery: " << folder.string() << " cannot be made: " << made.message() << "\n";
        return false;
    }
    const std::vector<std::string> languages =
        options.language.empty() ? CommandLine::languages() : std::vector<std::string>{options.language};
    bool allWell = true;
    int shot = 0;
    for (const Entry& entry : entries_) {
        if (!options.only.empty() &&
            std::none_of(options.only.begin(), options.only.end(),
                         [&](const auto& start) { return entry.name.starts_with(start); }))
            continue;
        // An entry drawn in one language only is drawn in the one asked for, when one is.
        for (const std::string& language :
             entry.perLanguage ? languages : std::vector<std::string>{options.language}) {
            // Pictures are dealt out in turn, so that each share gets long and short ones alike.
            if (shot++ % options.parts != options.part - 1) continue;
            const std::string name = language.empty() ? entry.name : entry.name + "-" + language;
            const std::filesystem::path file = folder / (name + ".png");
            try {
                shootOne(entry, language, options, time, log, out, file);
                out << file.string() << std::endl;
            } catch (const NotAvailable& e) {
                // Missing for every entry alike, so said once.
                errors << "gallery: " << e.what() << "\n";
                return false;
            } catch (const std::exception& e) {
                errors << "gallery: " << name << ": " << e.what() << "\n";
                log.takeFailure();
                allWell = false;
            }
        }
    }
    return allWell;
}
