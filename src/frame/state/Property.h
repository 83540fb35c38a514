#pragma once
// The one stat type of the game: a value that perks, runes, journeys, ads, rank-ups and skills
// change only by adding modifiers and taking them away again. A removed modifier leaves the value
// as if it had never been added.
//
// Each stat keeps a float and a double value with their bases; a stat is read through one of the
// two, but both are kept. After every change each value equals its base with every modifier applied
// once, in the order they were added.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Unit;

class Property
{
public:
    // A modifier changes the float and the double value in place. It is known by its identity:
    // whoever adds one keeps the handle and passes the same handle to take it away. One modifier
    // may sit on many stats, and several times on one. The stat never owns it: a modifier whose
    // owner let go of its handle is never run again, and drops out at the next recompute.
    using ModFunction = std::function<void(float& floatVal, double& doubleVal)>;
    using Mod = std::shared_ptr<const ModFunction>;
    using HeldMod = std::weak_ptr<const ModFunction>;

    static Mod makeMod(ModFunction function)
    {
        return std::make_shared<const ModFunction>(std::move(function));
    }

    Property(float floatValue, double doubleValue, Unit* unit = nullptr);
    explicit Property(float value, Unit* unit = nullptr);
    // The float value is the double narrowed to 32 bits.
    explicit Property(double value, Unit* unit = nullptr);
    virtual ~Property() = default;

    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    float FloatVal() const { return floatVal; }
    // Sets the float base and recomputes.
    void setFloatVal(float value);
    double DoubleVal() const { return doubleVal; }
    // Sets the double base and recomputes.
    void setDoubleVal(double value);
    float getFloatValOrig() const { return floatValOrig; }
    double getDoubleValOrig() const { return doubleValOrig; }
    // Sets the double base alone, without recomputing.
    void setDoubleValOrig(double value) { doubleValOrig = value; }

    // Whether any modifier sits on the stat.
    bool hasMods() const { return !mods.empty(); }
    // Whether this modifier sits on the stat.
    bool carries(const Mod& mod) const;
    // Recomputes both values from their bases.
    virtual void applyAllMods();
    // Appends the modifier and applies it once on top of the current values. A modifier that
    // throws on its first run is not kept, and the values are as before.
    virtual void addMod(const Mod& mod);
    // The same, filed under `label` so that the label's modifiers can be taken away together.
    // Without a modifier or with an empty label nothing is added at all.
    virtual void addMod(const Mod& mod, const std::string& label);
    // Takes away the first entry of the modifier, if it is there, and recomputes. Labels keep it.
    virtual void removeMod(const Mod& mod);
    // Takes away the first entry of each modifier in turn and recomputes once. Does nothing during
    // the tutorial's skill-levelling step, when the rank-up lesson needs every bonus to stay.
    virtual void removeMods(const std::vector<Mod>& mods);
    // Takes away the label's modifiers through removeMods and forgets the label.
    virtual void removeModsByLabel(const std::string& label);
    // Takes away every modifier, labels kept, and recomputes.
    void removeAllMods();

protected:
    // The unit that owns the stat; kept for the unit stats that derive from this one.
    Unit* unit = nullptr;
    std::map<std::string, std::vector<HeldMod>> labels;
    std::vector<HeldMod> mods;
    double doubleVal = 0;
    double doubleValOrig = 0;
    float floatVal = 0;
    float floatValOrig = 0;

    // Runs one modifier over the current values.
    void run(const Mod& mod) { (*mod)(floatVal, doubleVal); }
    // Runs every modifier still held by its owner, first to last, forgetting the ones let go.
    void runAll();
    // Takes away the first entry of the modifier; false when it is not there.
    bool eraseFirst(const Mod& mod);
};
