#pragma once
// A small JSON file of the game's own in the data folder, such as the mission state. Writing goes to
// a new file that then replaces the old one, so a crash mid-write leaves the last good copy.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

namespace platform {

class SaveFile
{
public:
    explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

    // The stored record, or none when there is no file yet. A file that is not readable JSON is a
    // StorageError and stays where it is.
    std::optional<nlohmann::ordered_json> read() const;
    void write(const nlohmann::ordered_json& record) const;
    const std::filesystem::path& path() const { return file_; }

private:
    std::filesystem::path file_;
};

} // namespace platform
