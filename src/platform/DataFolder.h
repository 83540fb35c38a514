#pragma once
// The per-user folder where the game keeps its saves, preferences and logs.

#include <filesystem>

namespace platform {

// The folder itself, made when missing. An unwritable folder is a StorageError that says so.
std::filesystem::path dataFolder();
// Makes sure a given folder exists and can be written to, or throws a StorageError.
std::filesystem::path prepareFolder(const std::filesystem::path& folder);

} // namespace platform
