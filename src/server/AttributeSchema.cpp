/*
 * Walks a record alongside its schema and throws a Refusal at the first mismatch. validate starts
 * checkRecord at the root, which matches names and hands each value to RuleCheck; that picks the
 * check for the rule's kind and calls checkRecord again for nested records. The path grows on the
 * way down, so a refusal deep inside still names the exact attribute.
 */
#include "AttributeSchema.h"

#include "Refusal.h"

#include "WireNumbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace server::schema {

namespace {

// Declared ahead because RuleCheck and checkRecord call each other.
void checkRecord(const Fields& schema, const Record& record, const std::string& path);

// The root path is empty and adds no leading dot: "Heroes" at the root, then "Heroes[1].Level"
// further down.
std::string child(const std::string& path, std::string_view name)
{
    return path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
}

// Never returns, so the checks may use a value straight after the test that would have refused it.
[[noreturn]] void refuse(ErrorCode code, const std::string& path, std::string_view what)
{
    throw Refusal(code, fmt::format("{} {}", path, what));
}

// Both limits are included.
void checkSize(std::size_t size, std::size_t minItems, std::size_t maxItems, const std::string& path)
{
    if (size < minItems || size > maxItems)
        refuse(ErrorCode::OutOfRange, path,
               fmt::format("has {} entries; {} to {} are allowed", size, minItems, maxItems));
}

std::int64_t wholeNumber(const Record& value, const std::string& path)
{
    // Only a JSON integer is a whole number: 3.0 means the sender thought of a fraction.
    if (!value.is_number_integer()) refuse(ErrorCode::WrongType, path, "must be a whole number");
    // JSON keeps large positive integers as unsigned. Without this test 2^63 would turn negative
    // in the conversion below and could pass a range that allows negatives.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        refuse(ErrorCode::OutOfRange, path, "is too large");
    return value.get<std::int64_t>();
}

void checkIntRange(std::int64_t v, std::int64_t min, std::int64_t max, const std::string& path)
{
    if (v < min || v > max)
        refuse(ErrorCode::OutOfRange, path, fmt::format("is {}; {} to {} are allowed", v, min, max));
}

void checkNumberRange(double v, double min, double max, const std::string& path)
{
    // Must come before the range test: NaN compares false with both limits and would slip through
    // it.
    if (!std::isfinite(v)) refuse(ErrorCode::NotFinite, path, "must be a finite number");
    if (v < min || v > max)
        refuse(ErrorCode::OutOfRange, path, fmt::format("is {}; {} to {} are allowed", v, min, max));
}

// Returns a reference into the value, with no copy, so it is good only as long as the record
// lives.
const std::string& textOf(const Record& value, const std::string& path)
{
    if (!value.is_string()) refuse(ErrorCode::WrongType, path, "must be a text");
    return value.get_ref<const std::string&>();
}

// The visitor for Rule, with one overload per kind; a kind added to the variant without one here
// does not compile. It holds references only, so the value and the path must outlive the visit.
struct RuleCheck
{
    const Record& value;
    const std::string& path;

    void operator()(const Int& rule) const
    {
        checkIntRange(wholeNumber(value, path), rule.min, rule.max, path);
    }

    void operator()(const Number& rule) const
    {
        if (!value.is_number()) refuse(ErrorCode::WrongType, path, "must be a number");
        checkNumberRange(value.get<double>(), rule.min, rule.max, path);
    }

    void operator()(const NumberText& rule) const
    {
        auto number = rules::parseNumberText(textOf(value, path));
        if (!number) refuse(ErrorCode::WrongType, path, "must be a number written as text");
        checkNumberRange(*number, rule.min, rule.max, path);
    }

    void operator()(const IntText& rule) const
    {
        auto number = rules::parseIntegerText(textOf(value, path));
        if (!number) refuse(ErrorCode::WrongType, path, "must be a whole number written as text");
        checkIntRange(*number, rule.min, rule.max, path);
    }

    void operator()(const Text& rule) const
    {
        const std::string& text = textOf(value, path);
        // The length counts bytes, so a text in UTF-8 with accented letters reaches the limit with
        // fewer characters.
        if (text.size() > rule.maxLength)
            refuse(ErrorCode::TooLong, path, fmt::format("is longer than {} bytes", rule.maxLength));
        if (!rule.oneOf.empty() && std::ranges::find(rule.oneOf, text) == rule.oneOf.end())
            refuse(ErrorCode::NotAllowed, path, fmt::format("may not be \"{}\"", text));
    }

    void operator()(const Flag&) const
    {
        if (!value.is_boolean()) refuse(ErrorCode::WrongType, path, "must be true or false");
    }

    void operator()(const FlagList& rule) const
    {
        if (!value.is_array()) refuse(ErrorCode::WrongType, path, "must be a list of true or false");
        checkSize(value.size(), rule.minItems, rule.maxItems, path);
        for (std::size_t i = 0; i < value.size(); ++i)
            if (!value[i].is_boolean())
                refuse(ErrorCode::WrongType, fmt::format("{}[{}]", path, i), "must be true or false");
    }

    void operator()(const IntList& rule) const
    {
        if (!value.is_array()) refuse(ErrorCode::WrongType, path, "must be a list of whole numbers");
        checkSize(value.size(), rule.minItems, rule.maxItems, path);
        // Each entry is checked under its own indexed path, so the refusal points at the entry and
        // not just at the list.
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string item = fmt::format("{}[{}]", path, i);
            checkIntRange(wholeNumber(value[i], item), rule.min, rule.max, item);
        }
    }

    void operator()(const Nested& rule) const
    {
        if (!value.is_object()) refuse(ErrorCode::WrongType, path, "must be a record");
        // With null fields, being an object is enough and the contents go unchecked.
        if (rule.fields) checkRecord(*rule.fields, value, path);
    }

    void operator()(const NestedList& rule) const
    {
        if (!value.is_array()) refuse(ErrorCode::WrongType, path, "must be a list of records");
        checkSize(value.size(), rule.minItems, rule.maxItems, path);
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string item = fmt::format("{}[{}]", path, i);
            if (!value[i].is_object()) refuse(ErrorCode::WrongType, item, "must be a record");
            if (rule.fields) checkRecord(*rule.fields, value[i], item);
        }
    }
};

void checkRecord(const Fields& schema, const Record& record, const std::string& path)
{
    // Unknown names are refused first, so a misspelt required attribute is reported as unexpected
    // and not as missing.
    for (const auto& [name, value] : record.items())
        if (std::ranges::none_of(schema, [&](const Field& f) { return f.name == name; }))
            refuse(ErrorCode::UnexpectedAttribute, child(path, name), "is not an attribute of this record");
    for (const Field& field : schema) {
        std::string fieldPath = child(path, field.name);
        auto it = record.find(field.name);
        if (it == record.end()) {
            // Only absence is forgiven for an optional attribute. When it is present it must pass
            // its rule, and a JSON null fails every kind.
            if (field.required) refuse(ErrorCode::MissingAttribute, fieldPath, "is missing");
            continue;
        }
        std::visit(RuleCheck{*it, fieldPath}, field.rule);
    }
}

} // namespace

void validate(const Fields& schema, const Record& attributes)
{
    if (!attributes.is_object()) throw Refusal(ErrorCode::WrongType, "the attributes must be a record");
    checkRecord(schema, attributes, "");
}

} // namespace server::schema
