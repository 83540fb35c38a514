/*
 * Holds the modifier list and works out the values from it. Adding appends a weak handle and runs
 * just the new modifier on the current values; removing erases handles and recomputes from the
 * bases, since a modifier has no inverse to run. The labels are a second index of weak handles,
 * resolved into a plain list when a label is taken away.
 */
#include "Property.h"

#include "TutorialManager.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The rank-up lesson has the player level skills; no bonus may fall off meanwhile.
constexpr int skillLevellingTutorialStage = 83;

} // namespace

Property::Property(float floatValue, double doubleValue, Unit* owner)
    : unit(owner), doubleVal(doubleValue), doubleValOrig(doubleValue), floatVal(floatValue),
      floatValOrig(floatValue)
{}

Property::Property(float value, Unit* owner) : Property(value, static_cast<double>(value), owner) {}

Property::Property(double value, Unit* owner) : Property(static_cast<float>(value), value, owner) {}

void Property::setFloatVal(float value)
{
    floatVal = value;
    floatValOrig = value;
    applyAllMods();
}

void Property::setDoubleVal(double value)
{
    doubleVal = value;
    doubleValOrig = value;
    applyAllMods();
}

void Property::applyAllMods()
{
    // Restarting from the bases keeps modifiers from compounding: a base of 10 with one doubling
    // modifier gives 20 at every recompute, not 40 at the second.
    floatVal = floatValOrig;
    doubleVal = doubleValOrig;
    runAll();
}

void Property::runAll()
{
    std::erase_if(mods, [](const HeldMod& held) { return held.expired(); });
    const auto held = mods; // a copy: a modifier that changes the list is not supported, but is safe
    for (const HeldMod& entry : held)
        if (Mod mod = entry.lock()) run(mod);
}

void Property::addMod(const Mod& mod)
{
    if (!mod || !*mod) throw std::invalid_argument("A stat modifier needs a function");
    float floatBefore = floatVal;
    double doubleBefore = doubleVal;
    mods.push_back(mod);
    try {
        run(mod);
    } catch (...) {
        mods.pop_back();
        floatVal = floatBefore;
        doubleVal = doubleBefore;
        throw;
    }
}

void Property::addMod(const Mod& mod, const std::string& label)
{
    if (!mod || !*mod || label.empty()) return;
    // Filed under the label only after this returns, so a modifier that throws on its first run
    // leaves no label entry.
    addMod(mod);
    labels[label].push_back(mod);
}

void Property::removeMod(const Mod& mod)
{
    // One entry goes per call: a modifier added twice still applies once afterwards.
    eraseFirst(mod);
    applyAllMods();
}

void Property::removeMods(const std::vector<Mod>& list)
{
    if (list.empty() || TutorialManager::tutorialStage() == skillLevellingTutorialStage) return;
    for (const Mod& mod : list)
        eraseFirst(mod);
    applyAllMods();
}

void Property::removeModsByLabel(const std::string& label)
{
    auto it = labels.find(label);
    if (it == labels.end()) return;
    // A copy, so that a subclass's removal may touch the labels freely.
    std::vector<Mod> filed;
    for (const HeldMod& held : it->second)
        if (Mod mod = held.lock()) filed.push_back(std::move(mod));
    removeMods(filed);
    // Erased by key, not through the iterator, which a subclass's removeMods may have invalidated
    // by changing the map.
    labels.erase(label);
}

void Property::removeAllMods()
{
    // Unlike removeMods, this does not look at the tutorial stage.
    mods.clear();
    applyAllMods();
}

bool Property::carries(const Mod& mod) const
{
    // An expired entry locks to null, so without the test of mod first a null handle would seem to
    // be carried.
    return mod && std::ranges::any_of(mods, [&](const HeldMod& held) { return held.lock() == mod; });
}

bool Property::eraseFirst(const Mod& mod)
{
    auto it = std::find_if(mods.begin(), mods.end(), [&](const HeldMod& held) { return held.lock() == mod; });
    if (it == mods.end()) return false;
    mods.erase(it);
    return true;
}
