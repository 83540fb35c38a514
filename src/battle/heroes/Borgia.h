#pragma once
// Borgia, the duelist: repeated critical hits on one enemy build stacks that multiply her damage on
// it, her blows can prod an enemy standing behind the target, her active skill is a double-strength
// thrust that breaks the target's armour, and her passive opens the melee enemies to steel.

#include "Hero.h"
#include "Stacks.h"

#include "Routine.h"

class Borgia : public Hero
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The prod reaches this far beyond the target's box, in world units.
    static constexpr double prodReach = 20;

    explicit Borgia(QObject* parent = nullptr);
    ~Borgia() override;

    void dealDamage(Unit* t) override;
    void dealCritDamage(Unit* t) override;
    void active_skill(int i) override;
    void passive_skill();

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;

private:
    void prod();
    engine::Routine ferocity(QPointer<Unit> gj);
    engine::Routine jab();
    engine::Routine cripple();
    void endCripple();

    CritStacks stacks;
    DefenceMods armourBreaks;
    DefenceMods crippled;
    Property::Mod defDec;
};
