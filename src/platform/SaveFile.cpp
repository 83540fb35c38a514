/*
 * Reads and writes one JSON record as a whole file, telling a missing file, which gives no record,
 * from an unreadable one, which throws.
 */
#include "SaveFile.h"

#include "Preferences.h"

#include <fmt/format.h>

#include <fstream>

namespace platform {

std::optional<nlohmann::ordered_json> SaveFile::read() const
{
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    // A save that is there but cannot be opened is no fresh start: it is reported and kept.
    if (!in)
        throw StorageError(
            fmt::format("The save {} cannot be opened; it has been left as it is.", file_.string()));
    try {
        return nlohmann::ordered_json::parse(in);
    } catch (const std::exception& e) {
        throw StorageError(fmt::format("The save {} cannot be read ({}); it has been left as it is.",
                                       file_.string(), e.what()));
    }
}

void SaveFile::write(const nlohmann::ordered_json& record) const
{
    // The suffix is added to the full name, so "a.json" gives "a.json.new" in the same folder,
    // where a rename can replace the old file.
    const auto fresh = std::filesystem::path(file_).concat(".new");
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << record.dump();
        // Flushing pushes buffered bytes out, so a failed write shows in the stream state before
        // the old save is replaced.
        out.flush();
        if (!out) throw StorageError(fmt::format("The save {} could not be written.", file_.string()));
    }
    std::error_code error;
    std::filesystem::rename(fresh, file_, error);
    if (error)
        throw StorageError(
            fmt::format("The save {} could not be replaced ({}).", file_.string(), error.message()));
}

} // namespace platform
