/*
 * Writes and reads single record fields as JSON, with one overload of put and take for each field
 * type. Writing sets the key whatever the value, while reading leaves the target alone when the
 * key is absent.
 */
#include "AnalyticsRecords.h"

namespace analytics {

namespace {

// A null pointer means the key is absent. A key that holds JSON null still gives a pointer, and
// the Text overload of take relies on that difference.
const Json* present(const Json& in, const char* key)
{
    auto it = in.find(key);
    return it == in.end() ? nullptr : &*it;
}

} // namespace

void put(Json& out, const char* key, const Text& value)
{
    out[key] = value ? Json(*value) : Json(nullptr);
}
void put(Json& out, const char* key, double value)
{
    out[key] = value;
}
void put(Json& out, const char* key, float value)
{
    out[key] = value;
}
void put(Json& out, const char* key, int value)
{
    out[key] = value;
}
void put(Json& out, const char* key, bool value)
{
    out[key] = value;
}

void take(const Json& in, const char* key, Text& value)
{
    if (const Json* v = present(in, key)) value = v->is_null() ? Text{} : Text{v->get<std::string>()};
}
void take(const Json& in, const char* key, double& value)
{
    // Null counts as present here, and get throws a type error on it; only Text fields accept
    // null.
    if (const Json* v = present(in, key)) value = v->get<double>();
}
void take(const Json& in, const char* key, float& value)
{
    if (const Json* v = present(in, key)) value = v->get<float>();
}
void take(const Json& in, const char* key, int& value)
{
    if (const Json* v = present(in, key)) value = v->get<int>();
}
void take(const Json& in, const char* key, bool& value)
{
    if (const Json* v = present(in, key)) value = v->get<bool>();
}

} // namespace analytics
