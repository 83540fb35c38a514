#pragma once
// Drogo, the berserker: hits in a row on one enemy work him into a frenzy that quickens him and
// sharpens his critical chance, his critical hits grow the more health he has lost, and his active
// skill is a flurry of three blows and an execution that, when it fells the enemy, raises his damage.

#include "Hero.h"

#include "Routine.h"

class Drogo : public Hero
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString normalAttack02Arc MEMBER normalAttack02Arc)
    Q_PROPERTY(QString activeSkillFx MEMBER activeSkillFx)

public:
    static constexpr int flurryBlows = 3;

    explicit Drogo(QObject* parent = nullptr);
    ~Drogo() override;

    QString normalAttack02Arc;
    QString activeSkillFx;
    int stacks = 0;
    int hits = 0;

    void dealDamage(Unit* t) override;
    void dealCritDamage(Unit* t) override;
    void active_skill(int i) override;
    void passive_skill();
    void normalAttack02Ph01(int isShowcase);
    void ambushShockwave(int isShowcase);
    void WhirlwindFx(int isShowcase);

protected:
    void hookAnimationEvents() override;
    void endTimedEffects() override;
    void onDestroy() override;

private:
    engine::Routine ambush();
    engine::Routine howl();
    void dropFrenzy();
    void endBoost();

    Property::Mod arInc;
    Property::Mod critChanceInc;
    Property::Mod damageBoost;
};
