#pragma once
// A unit's attack rate: the speed of its attack animations. Every change is pushed into the
// animator's "attackRate" at once, so a haste or a slow shows in the very next swing.

#include "Property.h"

class AttackRateProperty : public Property
{
public:
    AttackRateProperty(float value, Unit* unit);

    void setAR(float ar);
    void applyAllMods() override;
    void addMod(const Mod& mod) override;
    void addMod(const Mod& mod, const std::string& label) override;
    void removeMod(const Mod& mod) override;
    void removeMods(const std::vector<Mod>& list) override;

private:
    void push();
};
