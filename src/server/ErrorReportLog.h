#pragma once
// The error reports the game sends, kept as JSON lines in a local file of bounded size: when the file
// would grow past its cap it becomes the one older file and a new one starts.

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace server {

class ErrorReportLog
{
public:
    ErrorReportLog(std::filesystem::path file, std::uintmax_t capBytes);

    // Writes one line; a failure to write is swallowed, since an error report must never fail the game.
    void append(std::int64_t atMs, std::string_view message, std::string_view stackTrace) noexcept;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::uintmax_t capBytes_;
};

} // namespace server
