/*
 * Judges JSON state and save files, keeping nothing between calls. Two recursive walks look for a
 * bad number, building the dotted path on the way down and stopping at the first find. The rest
 * match a code in a text, have SQLite examine a file, and compare two JSON objects key by key.
 * Where a check answers with text, empty text or nullopt means it found nothing.
 */
#include "MonkeyChecks.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <exception>

namespace {

// A skill not learned yet stands at this level.
constexpr double unlearnedLevel = -1;

} // namespace

std::string MonkeyChecks::negative(const nlohmann::ordered_json& value, const std::string& path, double floor)
{
    // A NaN compares false with any floor, so it passes here and is left to notFinite.
    if (value.is_number() && value.get<double>() < floor) return path + " = " + value.dump();
    if (value.is_structured()) {
        for (const auto& [key, inner] : value.items()) {
            // The lowered floor goes down to everything nested under "Levels": there -1 < -1 is
            // false and passes, while -2 is reported.
            const double innerFloor = key == "Levels" ? unlearnedLevel : floor;
            if (std::string found = negative(inner, path + "." + key, innerFloor); !found.empty())
                return found;
        }
    }
    return {};
}

std::string MonkeyChecks::notFinite(const nlohmann::ordered_json& value, const std::string& path)
{
    if (value.is_number_float() && !std::isfinite(value.get<double>())) return path;
    if (value.is_string() && value.get<std::string>() == "???") return path;
    if (value.is_structured()) {
        for (const auto& [key, inner] : value.items())
            if (std::string found = notFinite(inner, path + "." + key); !found.empty()) return found;
    }
    return {};
}

bool MonkeyChecks::names(const std::string& text, const std::string& code)
{
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // A hit inside a longer word doesn't end the search: for "Gold" in "NoGold Gold", the hit at 2
    // follows a letter, so the search resumes at 3 and accepts the one at 7.
    for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + 1)) {
        const auto end = at + code.size();
        if ((at == 0 || !isWordChar(text[at - 1])) && (end == text.size() || !isWordChar(text[end])))
            return true;
    }
    return false;
}

std::string MonkeyChecks::integrityFault(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file)) return file.filename().string() + " is missing";
    try {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        // Only the first row is read: a sound database gives the single row "ok", a damaged one
        // its first problem.
        const std::string verdict = db.execAndGet("PRAGMA integrity_check").getString();
        if (verdict == "ok") return {};
        return fmt::format("{} fails its integrity check: {}", file.filename().string(), verdict);
    } catch (const std::exception& e) {
        // A file that SQLite can't open or read becomes a finding too, so the exception doesn't
        // reach the caller.
        return fmt::format("{} cannot be checked: {}", file.filename().string(), e.what());
    }
}

std::optional<std::string> MonkeyChecks::savedDifferences(const nlohmann::ordered_json& confirmed,
                                                          const nlohmann::ordered_json& saved)
{
    // Compared without regard to the order of an object's keys, which follows the order of
    // changes in memory and of the rows in the save.
    const nlohmann::json before = confirmed;
    const nlohmann::json after = saved;
    if (before == after) return std::nullopt;
    std::string differences;
    for (const auto& [key, value] : before.items()) {
        // A key absent from the save stands as null, giving for example "gold: confirmed 5, saved
        // null".
        const nlohmann::json stored = after.contains(key) ? after[key] : nlohmann::json();
        if (stored == value) continue;
        differences += fmt::format("{}{}: confirmed {}, saved {}", differences.empty() ? "" : "; ", key,
                                   value.dump(), stored.dump());
    }
    return differences;
}
