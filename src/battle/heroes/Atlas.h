#pragma once
// Atlas, the party's shield: his active skill taunts an enemy and throws back part of every blow he
// takes, his blows can burst onto a second enemy, a melee blow on him can sharpen his critical hits,
// and his passive slows the enemies that fight up close.

#include "Hero.h"

#include "Routine.h"

#include <vector>

class Atlas : public Hero
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double tauntSeconds = 6;
    static constexpr double thornSeconds = 4;

    explicit Atlas(QObject* parent = nullptr);
    ~Atlas() override;

    void dealDamage(Unit* t) override;
    bool takeDamage(Unit* source, double damage, const std::string& dmgType, bool isCrit) override;
    void active_skill(int i) override;
    void passive_skill();

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;
    // His falls stay out of the eclipse record's list of fallen heroes.
    void noteFallen() const override {}

private:
    void bang(Unit* nearest);
    engine::Routine scorn();
    engine::Routine dmgDeflect();
    engine::Routine thorn(std::string incomingDmgType);
    engine::Routine respect();
    void endScorn();
    void endDeflect();
    void endThorn();
    void endRespect();

    QPointer<Unit> taunted;
    Property::Mod thornMod;
    Property::Mod slowRate;
    Property::Mod slowCooldown;
    std::vector<QPointer<Unit>> slowed;
};
