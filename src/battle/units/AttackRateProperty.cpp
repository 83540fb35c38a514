/*
 * Wraps the changes of a Property so that each one also reaches the unit's animator. The base
 * class changes the value first and push() then copies floatVal over, so the order of the two
 * calls matters.
 */
#include "AttackRateProperty.h"

#include "Unit.h"

#include "Animator.h"

namespace {
constexpr const char* attackRateParameter = "attackRate";
}

AttackRateProperty::AttackRateProperty(float value, Unit* unit) : Property(value, unit) {}

void AttackRateProperty::push()
{
    // Without a unit or an animator the new value is still kept; it just isn't shown.
    if (auto* animator = unit ? unit->animator.data() : nullptr)
        animator->setFloat(attackRateParameter, floatVal);
}

void AttackRateProperty::setAR(float ar)
{
    setFloatVal(ar);
    push();
}

void AttackRateProperty::applyAllMods()
{
    Property::applyAllMods();
    push();
}

void AttackRateProperty::addMod(const Mod& mod)
{
    Property::addMod(mod);
    push();
}

void AttackRateProperty::addMod(const Mod& mod, const std::string& label)
{
    Property::addMod(mod, label);
    push();
}

void AttackRateProperty::removeMod(const Mod& mod)
{
    Property::removeMod(mod);
    push();
}

void AttackRateProperty::removeMods(const std::vector<Mod>& list)
{
    Property::removeMods(list);
    push();
}
