#pragma once
// One part of an account, shared between the committed account and the drafts made from it. A
// draft copies a part only when it first changes it, so an event costs what it touches, and the
// store writes only the parts marked changed.

#include <memory>

namespace server {

template <class T>
class Section
{
public:
    explicit Section(T value = {}) : value_(std::make_shared<T>(std::move(value))) {}

    // A copy is always clean: it shares the value until its own first change.
    Section(const Section& other) : value_(other.value_) {}
    Section& operator=(const Section& other)
    {
        value_ = other.value_;
        changed_ = false;
        return *this;
    }

    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }

    T& edit()
    {
        if (!changed_) {
            value_ = std::make_shared<T>(*value_);
            changed_ = true;
        }
        return *value_;
    }

    bool changed() const { return changed_; }

private:
    std::shared_ptr<T> value_;
    bool changed_ = false;
};

} // namespace server
