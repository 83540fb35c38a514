#pragma once
// The per-user folder where the game keeps its saves, preferences and logs.

#include <filesystem>

namespace platform {

// The folder itself, made when missing. An unwritable folder is a StorageError that says so. It is
// the per-user folder unless the game was started on another one (see useDataFolder).
std::filesystem::path dataFolder();
// The game keeps everything in `folder` from now on, e.g. a test's own; empty: the per-user one.
void useDataFolder(std::filesystem::path folder);
// Makes sure a given folder exists and can be written to, or throws a StorageError.
std::filesystem::path prepareFolder(const std::filesystem::path& folder);

} // namespace platform
