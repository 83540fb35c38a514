#pragma once
// The attributes of one event, in the order the event lists them. Only the kinds the service reads
// can be added: whole numbers, texts, lists of those, and records. A fraction travels as its number
// text (rules::numberText), so adding a double, a float or a bool does not build.

#include "ServiceClient.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RequestAttributes
{
public:
    RequestAttributes& add(std::string_view name, int value) { return put(name, value); }
    RequestAttributes& add(std::string_view name, std::int64_t value) { return put(name, value); }
    RequestAttributes& add(std::string_view name, std::string value) { return put(name, std::move(value)); }
    RequestAttributes& add(std::string_view name, const char* value) { return put(name, std::string(value)); }
    RequestAttributes& add(std::string_view name, std::vector<int> value)
    {
        return put(name, std::move(value));
    }
    RequestAttributes& add(std::string_view name, std::vector<std::string> value)
    {
        return put(name, std::move(value));
    }
    // A record, or a list of records.
    RequestAttributes& add(std::string_view name, platform::Record value)
    {
        return put(name, std::move(value));
    }

    RequestAttributes& add(std::string_view, double) = delete;
    RequestAttributes& add(std::string_view, float) = delete;
    RequestAttributes& add(std::string_view, bool) = delete;

    const platform::Record& record() const { return record_; }
    platform::Record take() { return std::move(record_); }

private:
    template <class T>
    RequestAttributes& put(std::string_view name, T&& value)
    {
        record_[std::string(name)] = std::forward<T>(value);
        return *this;
    }

    platform::Record record_ = platform::Record::object();
};
