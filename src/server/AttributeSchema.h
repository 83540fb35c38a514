#pragma once
// What an event's attributes may be: a closed set of kinds, each with its range. Every attribute of
// every event is checked against its schema before a handler sees it, so a handler reads values that
// are present, of their kind and in range; anything else is refused with a code and changes nothing.

#include "Record.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

namespace server::schema {

struct Field;
using Fields = std::vector<Field>;

// A whole number.
struct Int
{
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};

// A number inside a record (a hero snapshot's cooldown), whole or not, and finite.
struct Number
{
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();
};

// A number sent as text, as fractions and doubles travel; finite.
struct NumberText
{
    double min = -std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::max();
};

// A whole number sent as text.
struct IntText
{
    std::int64_t min = 0;
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};

struct Text
{
    std::size_t maxLength = 64;
    // When not empty, the only texts allowed.
    std::vector<std::string_view> oneOf = {};
};

struct Flag
{};

struct FlagList
{
    std::size_t minItems = 0;
    std::size_t maxItems = 16;
};

struct IntList
{
    std::size_t minItems = 0;
    std::size_t maxItems = 16;
    std::int64_t min = std::numeric_limits<std::int32_t>::min();
    std::int64_t max = std::numeric_limits<std::int32_t>::max();
};

// A record with fields of its own; any record at all when `fields` is null.
struct Nested
{
    std::shared_ptr<const Fields> fields;
};

struct NestedList
{
    std::size_t minItems = 0;
    std::size_t maxItems = 16;
    std::shared_ptr<const Fields> fields;
};

using Rule =
    std::variant<Int, Number, NumberText, IntText, Text, Flag, FlagList, IntList, Nested, NestedList>;

struct Field
{
    std::string_view name;
    Rule rule;
    bool required = true;
};

inline Field optional(std::string_view name, Rule rule)
{
    return Field{name, std::move(rule), false};
}

inline std::shared_ptr<const Fields> fields(Fields list)
{
    return std::make_shared<const Fields>(std::move(list));
}

// Checks a record against its fields: throws Refusal with the first fault, naming the attribute's
// path ("Heroes[1].Skills[2].Level"). Attributes the schema does not name are refused too.
void validate(const Fields& schema, const Record& attributes);

} // namespace server::schema
