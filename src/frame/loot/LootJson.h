#pragma once
// Reading the service's loot records by hand, member by member. Records match member names
// without regard to letter case, but a rune carries both "amount" and "Amount", so an exact match
// always wins over a case-blind one, and a member that is missing keeps its start value.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace lootjson {

using Json = nlohmann::ordered_json;

// The member of an object named `key`: the exact spelling first, else the first whose name
// matches in any letter case; none for a missing member or a value that is not an object.
const Json* find(const Json& object, std::string_view key);

// Each reader leaves `out` as it is when the member is missing or null; a member of the wrong
// type throws.
void read(const Json& object, std::string_view key, std::string& out);
void read(const Json& object, std::string_view key, std::optional<std::string>& out);
void read(const Json& object, std::string_view key, int& out);
void read(const Json& object, std::string_view key, short& out);
void read(const Json& object, std::string_view key, float& out);
void read(const Json& object, std::string_view key, double& out);
void read(const Json& object, std::string_view key, bool& out);

// A number carried as text, or as a number written as the service wrote it.
std::string numberText(const Json& value);

} // namespace lootjson
