/*
 * Keeps a process-wide table of named readers and calls them when a script asks for a value.
 * Lookups go through find, which treats an entry whose owner has gone as if it were never
 * registered.
 */
#include "StateProbe.h"

#include <map>
#include <memory>

namespace {

struct Entry
{
    std::weak_ptr<void> owner;
    bool owned = false;
    StateProbe::Reader reader;

    // An entry without an owner has an empty weak pointer, which counts as expired; the owned flag
    // keeps such an entry alive.
    bool live() const { return !owned || !owner.expired(); }
};

std::map<std::string, Entry>& entries()
{
    static std::map<std::string, Entry> all;
    return all;
}

const Entry* find(const std::string& key)
{
    auto it = entries().find(key);
    // A dead entry stays in the table, unseen, until it is replaced or removed.
    if (it == entries().end() || !it->second.live()) return nullptr;
    return &it->second;
}

} // namespace

const std::vector<std::string>& StateProbe::standardKeys()
{
    static const std::vector<std::string> keys{"gold", "mana",     "dust",          "gems",  "stage",
                                               "wave", "maxStage", "tutorialStage", "heroes"};
    return keys;
}

void StateProbe::add(const engine::Lifetime& owner, std::string key, Reader reader)
{
    entries()[std::move(key)] = Entry{owner.watch(), true, std::move(reader)};
}

void StateProbe::add(std::string key, Reader reader)
{
    entries()[std::move(key)] = Entry{{}, false, std::move(reader)};
}

void StateProbe::remove(const std::string& key)
{
    entries().erase(key);
}

bool StateProbe::has(const std::string& key)
{
    return find(key) != nullptr;
}

StateProbe::Value StateProbe::read(const std::string& key)
{
    const Entry* entry = find(key);
    if (!entry) throw UnknownStateKey("no feature reports the state key \"" + key + "\"");
    return entry->reader();
}

StateProbe::Value StateProbe::snapshot()
{
    Value state = Value::object();
    // The ordered record keeps insertion order, so the standard keys must go in first.
    for (const std::string& key : standardKeys())
        state[key] = has(key) ? read(key) : Value();
    // The map walks in name order, and contains skips the standard keys already written.
    for (const auto& [key, entry] : entries())
        if (entry.live() && !state.contains(key)) state[key] = entry.reader();
    return state;
}
