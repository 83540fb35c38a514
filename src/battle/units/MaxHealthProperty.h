#pragma once
// A unit's maximum health. Whatever changes the maximum keeps the unit's health fraction, so a
// buff to the maximum heals in proportion and losing it takes the same share away again.

#include "Property.h"

class MaxHealthProperty : public Property
{
public:
    MaxHealthProperty(double value, Unit* unit);

    void setMaxHealth(double maxHealth);
    void applyAllMods() override;
    void addMod(const Mod& mod) override;
    void addMod(const Mod& mod, const std::string& label) override;
    void removeMod(const Mod& mod) override;
    // Unlike other stats, a maximum gives its modifiers up at every tutorial stage.
    void removeMods(const std::vector<Mod>& list) override;

private:
    // Runs a change and then puts the unit's health back at its old fraction of the new maximum.
    template <class Change>
    void keepingFraction(Change change);
    void recompute();
};
