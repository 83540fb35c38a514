/*
 * Looks up members of a JSON record and copies them into typed variables. Each typed reader goes
 * through present, which treats a null like a missing member, and only then converts. find itself
 * still returns a null member, so callers that must tell null from missing use it directly.
 */
#include "LootJson.h"

#include "Letters.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lootjson {

namespace {

const Json* present(const Json& object, std::string_view key)
{
    const Json* value = find(object, key);
    return value && !value->is_null() ? value : nullptr;
}

} // namespace

const Json* find(const Json& object, std::string_view key)
{
    if (!object.is_object()) return nullptr;
    if (auto exact = object.find(key); exact != object.end()) return &*exact;
    // Reached only without an exact match. For the key "amount", a record with just "Amount" ends
    // up here, and the first such member in record order wins.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (rules::sameIgnoringCase(it.key(), key)) return &it.value();
    return nullptr;
}

std::string numberText(const Json& value)
{
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    throw std::runtime_error("a number was expected, found " + value.dump());
}

void read(const Json& object, std::string_view key, std::string& out)
{
    if (const Json* v = present(object, key)) out = v->is_string() ? v->get<std::string>() : numberText(*v);
}

void read(const Json& object, std::string_view key, std::optional<std::string>& out)
{
    if (const Json* v = present(object, key)) out = v->is_string() ? v->get<std::string>() : numberText(*v);
}

void read(const Json& object, std::string_view key, int& out)
{
    // A fraction is cut off, so 2.9 is read as 2; a number held in a string throws.
    if (const Json* v = present(object, key)) out = v->get<int>();
}

void read(const Json& object, std::string_view key, short& out)
{
    if (const Json* v = present(object, key)) out = v->get<short>();
}

void read(const Json& object, std::string_view key, float& out)
{
    if (const Json* v = present(object, key)) out = v->get<float>();
}

void read(const Json& object, std::string_view key, double& out)
{
    if (const Json* v = present(object, key)) out = v->get<double>();
}

void read(const Json& object, std::string_view key, bool& out)
{
    if (const Json* v = present(object, key)) out = v->get<bool>();
}

} // namespace lootjson
