#pragma once
// What the monkey checks of the state and of the saves, read without playing: each answers what is
// wrong, or nothing when all holds.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace MonkeyChecks {

// The first number below its floor in the value, as "path = number"; empty when there is none. A
// skill level may be -1, for a skill not learned yet.
std::string negative(const nlohmann::ordered_json& value, const std::string& path, double floor);
// The path of the first number in the value that is not finite, or of a text the game shows for
// one; empty when there is none.
std::string notFinite(const nlohmann::ordered_json& value, const std::string& path);
// Whether the text names the code as a word of its own.
bool names(const std::string& text, const std::string& code);
// What is wrong with a save (missing, failing SQLite's integrity check, unreadable); empty when it
// is whole.
std::string integrityFault(const std::filesystem::path& file);
// How what the server confirmed differs from what it saved, key by key; none when they are the same.
std::optional<std::string> savedDifferences(const nlohmann::ordered_json& confirmed,
                                            const nlohmann::ordered_json& saved);

} // namespace MonkeyChecks
