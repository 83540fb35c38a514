/*
 * Wraps each change of a unit's maximum health so that current health moves in proportion.
 * Removals erase the modifiers first and then rebuild the maximum from its original value.
 */
#include "MaxHealthProperty.h"

#include "Unit.h"

MaxHealthProperty::MaxHealthProperty(double value, Unit* unit) : Property(value, unit) {}

template <class Change>
void MaxHealthProperty::keepingFraction(Change change)
{
    // Both numbers are read before the change runs: 50 of 100 with a new maximum of 200 becomes 50
    // / 100 * 200 = 100.
    const double health = unit->health;
    const double oldMax = doubleVal;
    change();
    // The written health is not capped and moves no bar: the makers set Health right after.
    unit->health = health / oldMax * doubleVal;
}

void MaxHealthProperty::recompute()
{
    floatVal = floatValOrig;
    doubleVal = doubleValOrig;
    runAll();
}

void MaxHealthProperty::setMaxHealth(double maxHealth)
{
    keepingFraction([&] { setDoubleVal(maxHealth); });
}

void MaxHealthProperty::applyAllMods()
{
    keepingFraction([&] { recompute(); });
}

void MaxHealthProperty::addMod(const Mod& mod)
{
    keepingFraction([&] { Property::addMod(mod); });
}

void MaxHealthProperty::addMod(const Mod& mod, const std::string& label)
{
    if (!mod || !*mod || label.empty()) return;
    // This overload already rescales health, so the label is only noted afterwards, outside
    // keepingFraction.
    addMod(mod);
    labels[label].push_back(mod);
}

void MaxHealthProperty::removeMod(const Mod& mod)
{
    keepingFraction([&] {
        eraseFirst(mod);
        recompute();
    });
}

void MaxHealthProperty::removeMods(const std::vector<Mod>& list)
{
    if (list.empty()) return;
    keepingFraction([&] {
        for (const auto& mod : list)
            eraseFirst(mod);
        // One rebuild serves the whole list, so health is rescaled once.
        recompute();
    });
}
