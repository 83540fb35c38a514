#pragma once
// The stacking of repeated critical hits on one enemy: an entry per enemy while its window is open.
// Entries hold their enemy weakly, so a fallen enemy's entry is simply gone and a new enemy made at
// the same address starts afresh.

#include "Unit.h"

#include <QtCore/QPointer>

#include <algorithm>
#include <vector>

class CritStacks
{
public:
    // The count of an enemy, or 0 when it has no open window.
    int count(const Unit* enemy) const
    {
        for (const auto& e : entries)
            if (e.enemy && e.enemy == enemy) return e.count;
        return 0;
    }
    bool has(const Unit* enemy) const { return count(enemy) > 0; }
    void open(Unit* enemy) { entries.push_back({enemy, 1}); }
    void raise(const Unit* enemy, int cap)
    {
        for (auto& e : entries)
            if (e.enemy && e.enemy == enemy && e.count < cap) ++e.count;
    }
    void close(const Unit* enemy)
    {
        std::erase_if(entries, [enemy](const Entry& e) { return !e.enemy || e.enemy == enemy; });
    }
    void clear() { entries.clear(); }

private:
    struct Entry
    {
        QPointer<Unit> enemy;
        int count = 0;
    };
    std::vector<Entry> entries;
};

// A modifier laid on some defence entries of some enemies, taken off again from those still there.
class DefenceMods
{
public:
    void add(Unit* enemy, const std::vector<std::string>& entries, const Property::Mod& mod)
    {
        for (const auto& name : entries)
            enemy->defenseOf(name).addMod(mod);
        laid.push_back({enemy, entries, mod});
    }
    // Takes one enemy's modifiers off, or every enemy's when none is named.
    void remove(const Unit* only = nullptr)
    {
        std::erase_if(laid, [only](const Laid& l) {
            if (only && l.enemy != only) return false;
            if (l.enemy)
                for (const auto& name : l.entries)
                    l.enemy->defenseOf(name).removeMod(l.mod);
            return true;
        });
    }

    // Takes off the one modifier laid by a single blow, wherever it lies, even when its enemy is gone.
    void remove(const Property::Mod& mod)
    {
        std::erase_if(laid, [&mod](const Laid& l) {
            if (l.mod != mod) return false;
            if (l.enemy)
                for (const auto& name : l.entries)
                    l.enemy->defenseOf(name).removeMod(l.mod);
            return true;
        });
    }

private:
    struct Laid
    {
        QPointer<Unit> enemy;
        std::vector<std::string> entries;
        Property::Mod mod;
    };
    std::vector<Laid> laid;
};
