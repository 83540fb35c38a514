#pragma once
// The owner token of event connections, routines and callbacks. Whatever hangs on a Lifetime ends
// when the Lifetime is destroyed or reset, so nothing outlives the object that owns it.

#include <memory>

namespace engine {

class Lifetime
{
public:
    Lifetime() = default;
    // A copy is a new owner: connections never move from one object to another.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    std::weak_ptr<void> watch() const { return token_; }
    // Ends everything that hangs on this owner now; later connections hang on a fresh token.
    void reset() { token_ = std::make_shared<char>(0); }

private:
    std::shared_ptr<void> token_ = std::make_shared<char>(0);
};

} // namespace engine
