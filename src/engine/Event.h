#pragma once
// A game event: listeners are called in the order they connected, from a snapshot, so a listener
// added while the event runs first hears the next one. Every connection has an owner and ends with
// it. A listener that throws is logged and the others still run.

#include "Lifetime.h"
#include "Log.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Connection
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event
{
public:
    using Listener = std::function<void(Args...)>;

    Connection connect(const Lifetime& owner, Listener listener)
    {
        prune();
        Connection c{++nextId_};
        listeners_.push_back({c.id, owner.watch(), std::move(listener)});
        return c;
    }

    // Removes one connection; removing one that is gone is no error.
    void disconnect(Connection c)
    {
        std::erase_if(listeners_, [c](const Entry& e) { return e.id == c.id; });
    }

    // Removes every connection of one owner.
    void disconnect(const Lifetime& owner)
    {
        auto token = owner.watch().lock();
        std::erase_if(listeners_, [&](const Entry& e) { return e.owner.lock() == token; });
    }

    void clear() { listeners_.clear(); }

    bool hasListeners() const
    {
        for (const Entry& e : listeners_)
            if (!e.owner.expired()) return true;
        return false;
    }

    void emit(Args... args) const
    {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (e.owner.expired() || !stillConnected(e.id)) continue;
            guarded("event listener", [&] { e.listener(args...); });
        }
    }

private:
    struct Entry
    {
        std::uint64_t id;
        std::weak_ptr<void> owner;
        Listener listener;
    };

    bool stillConnected(std::uint64_t id) const
    {
        for (const Entry& e : listeners_)
            if (e.id == id) return true;
        return false;
    }

    void prune()
    {
        std::erase_if(listeners_, [](const Entry& e) { return e.owner.expired(); });
    }

    std::vector<Entry> listeners_;
    std::uint64_t nextId_ = 0;
};

} // namespace engine
