#pragma once
// The figures that playtest reads of a running game: balances, stage, wave, heroes and whatever a
// feature wants a script to check. Each feature registers the keys it owns, with a function that
// gives the value as a record; a script reads them by name. Reading never changes the game.

#include "Lifetime.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// A key that nothing registered, or whose owner is gone.
class UnknownStateKey : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class StateProbe
{
public:
    using Value = nlohmann::ordered_json;
    using Reader = std::function<Value()>;

    // The keys that `state` always prints, in this order, null while nothing registered them.
    static const std::vector<std::string>& standardKeys();

    // Registers a key for as long as `owner` lives; a key registered again is replaced.
    static void add(const engine::Lifetime& owner, std::string key, Reader reader);
    // Registers a key for the whole process, for state that lives as long as the process does.
    static void add(std::string key, Reader reader);
    static void remove(const std::string& key);

    static bool has(const std::string& key);
    // The value of a key; throws UnknownStateKey when it is not registered.
    static Value read(const std::string& key);
    // The standard keys (null where missing), then every other registered key in name order.
    static Value snapshot();
};
