// playtest: the developer's way into the game. It plays the real scenes on a simulated clock, in a
// temporary data folder, from a script of one command to a line, or takes the gallery's pictures.

#include "Bench.h"
#include "Bot.h"
#include "CommandLine.h"
#include "Gallery.h"
#include "Log.h"
#include "LogWatch.h"
#include "Monkey.h"
#include "PlayFailure.h"
#include "Saves.h"
#include "ScriptRunner.h"
#include "Session.h"
#include "SimulatedTime.h"
#include "TutorialManager.h"
#include "TutorialRules.h"

#include <QtCore/QFile>
#include <QtCore/QtPlugin>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

Q_IMPORT_QML_PLUGIN(EnginePlugin)
Q_IMPORT_QML_PLUGIN(BrindlemarkPlugin)

namespace {

constexpr int failed = 1;
constexpr int badUsage = 2;

int playScript(const CommandLine& options, SimulatedTime& time, LogWatch& log)
{
    std::ifstream file;
    std::istream* script = &std::cin;
    const std::string name = options.target == "-" ? "<stdin>" : options.target;
    if (options.target != "-") {
        file.open(options.target);
        if (!file) {
            std::cerr << "playtest: " << options.target << " cannot be read\n";
            return badUsage;
        }
        script = &file;
    }
    Session session(time, log,
                    {options.dataFolder, options.windowOr(CommandLine::scriptWindow), options.seed,
                     options.language, options.askTerms, options.safeArea});
    try {
        Saves::prepare(options.save, session, options.tutorialStage);
        session.launch();
    } catch (const std::exception& e) {
        std::cerr << name << ":0: (the start)\n  " << e.what() << "\n";
        return failed;
    }
    const std::string folder = options.target == "-"
                                   ? std::string(".")
                                   : std::filesystem::path(options.target).parent_path().string();
    ScriptRunner runner(session, std::cout, folder.empty() ? std::string(".") : folder);
    return runner.run(*script, name, std::cerr) ? 0 : failed;
}

} // namespace

int main(int argc, char** argv)
{
    // Drawn in software, off any screen, unless the caller chose a platform (xvfb for particles).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // One thread for drawing: frames stay in step with the game loop.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Brindlemark"));
    QGuiApplication::setOrganizationName(QStringLiteral("Brindlemark"));
    // The game's templates come compiled with it; what a script brings of its own is compiled here
    // and kept beside this build, since builds of other checkouts would share its names.
    if (qEnvironmentVariableIsEmpty("QML_DISK_CACHE_PATH"))
        qputenv("QML_DISK_CACHE_PATH",
                QFile::encodeName(QCoreApplication::applicationDirPath() + "/qmlcache"));
    // The clocks go in before anything of the game reads one.
    SimulatedTime time;
    engine::Log::captureQtMessages();
    LogWatch log;

    CommandLine options;
    try {
        std::vector<std::string> arguments;
        for (const QString& argument : QGuiApplication::arguments().mid(1))
            arguments.push_back(argument.toStdString());
        options = CommandLine::parse(arguments);
        Saves::requireKnown(options.save);
    } catch (const UsageError& e) {
        std::cerr << "playtest: " << e.what() << "\n\n" << CommandLine::usage();
        return badUsage;
    }

    // A new account of the game plays the tutorial; playtest's begin with it finished unless asked.
    TutorialManager::newPlayerStage = options.followTutorial ? tutorial::openingBattle : tutorial::finished;

    switch (options.mode) {
    case CommandLine::Mode::Help:
        std::cout << CommandLine::usage();
        return 0;
    case CommandLine::Mode::Script:
        return playScript(options, time, log);
    case CommandLine::Mode::Gallery: {
        Gallery gallery;
        addGalleryEntries(gallery);
        return gallery.shoot(options, time, log, std::cout, std::cerr) ? 0 : failed;
    }
    case CommandLine::Mode::Bot:
        return Bot::run(options, time, log, std::cout, std::cerr);
    case CommandLine::Mode::Monkey:
        return Monkey::run(options, time, log, std::cout, std::cerr);
    case CommandLine::Mode::Bench:
        return Bench::run(options, time, log, std::cout, std::cerr);
    }
    return failed;
}
