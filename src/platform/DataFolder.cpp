/*
 * Settles which folder the data goes to and proves it writable each time it is asked for, by
 * creating and deleting a small probe file.
 */
#include "DataFolder.h"

#include "Preferences.h"

#include <QtCore/QStandardPaths>
#include <fmt/format.h>

#include <fstream>

namespace platform {

std::filesystem::path prepareFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // An error here is not checked, as opening the probe fails too when the folder is missing.
    std::filesystem::create_directories(folder, error);
    const auto probe = folder / ".write-test";
    {
        // The inner block closes the probe before its removal, since Windows may refuse to delete
        // an open file.
        std::ofstream out(probe);
        out << "ok";
        if (!out)
            throw StorageError(
                fmt::format("The game cannot write to its data folder {}. Check that the folder "
                            "exists and is writable, then start the game again.",
                            folder.string()));
    }
    std::filesystem::remove(probe, error);
    return folder;
}

namespace {

std::filesystem::path& chosenFolder()
{
    // Built on first use, so it is ready even during static initialisation.
    static std::filesystem::path folder;
    return folder;
}

} // namespace

void useDataFolder(std::filesystem::path folder)
{
    chosenFolder() = std::move(folder);
}

std::filesystem::path dataFolder()
{
    if (!chosenFolder().empty()) return prepareFolder(chosenFolder());
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty()) throw StorageError("This system offers no folder for the game's data.");
    return prepareFolder(location.toStdString());
}

} // namespace platform
